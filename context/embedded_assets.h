#pragma once
// The front end compiled into the executable: a perfect-hash map from asset path
// to its brotli stream, plus the content-security hash of the page's script.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct Displacement {
    uint32_t d1;
    uint32_t d2;
};

struct AssetEntry {
    std::string_view path;  // table key: the asset path without its leading "/"
    std::span<const uint8_t> compressed;
};

template <typename Value>
struct PerfectHashMap {
    uint64_t key = 0;
    std::span<const Displacement> displacements;
    std::span<const Value> entries;
};

enum class CspHashKind { script, style };

struct CspHash {
    CspHashKind kind;
    std::string_view source;  // "'sha256-…'"
};

struct PageHashesEntry {
    std::string_view path;
    std::span<const CspHash> hashes;
};

struct EmbeddedAssetTable {
    PerfectHashMap<AssetEntry> assets;
    std::span<const CspHash> global_script_hashes;
    PerfectHashMap<PageHashesEntry> page_hashes;
};

// Exact-match lookup; nothing when the map is empty or the path is absent.
const AssetEntry* find_asset(const PerfectHashMap<AssetEntry>& map, std::string_view key);
const PageHashesEntry* find_page_hashes(const PerfectHashMap<PageHashesEntry>& map, std::string_view key);

// A whole brotli stream inflated into a new buffer; nothing when it is damaged or truncated.
std::optional<std::vector<uint8_t>> brotli_decompress(std::span<const uint8_t> stream);

// The window shell's view of the embedded front end.
class AssetProvider {
public:
    explicit AssetProvider(EmbeddedAssetTable table) : table_(table) {}

    void setup() const {}
    std::optional<std::vector<uint8_t>> get(std::string_view key) const;
    std::span<const AssetEntry> list() const { return table_.assets.entries; }
    std::vector<CspHash> page_hashes(std::string_view html_key) const;

private:
    EmbeddedAssetTable table_;
};

// The table compiled into this executable (generated at build time).
EmbeddedAssetTable embedded_asset_table();

}  // namespace orvanta
