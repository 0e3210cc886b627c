/*
 * Looks up embedded assets and per-page hash lists by path in build-time perfect-hash maps, and
 * inflates asset bytes with brotli. A lookup hashes the path with the map's key, uses g to choose
 * a displacement pair, and computes a single slot. It then compares the stored path, so an absent
 * path yields null rather than another entry. AssetProvider::get chains lookup and decompression;
 * page_hashes joins the global script hashes with a page's own.
 */
#include "embedded_assets.h"

#include <brotli/decode.h>

#include "perfect_hash.h"

namespace orvanta {
namespace {

template <typename Value>
const Value* find_in(const PerfectHashMap<Value>& map, std::string_view key) {
    // Guards the two modulo operations below against division by zero on an empty map.
    if (map.displacements.empty() || map.entries.empty()) return nullptr;
    const PathHashes h = hash_path(map.key, key);
    const Displacement& d = map.displacements[h.g % map.displacements.size()];
    const Value& candidate = map.entries[displaced_index(h, d.d1, d.d2, static_cast<uint32_t>(map.entries.size()))];
    return candidate.path == key ? &candidate : nullptr;
}

}  // namespace

const AssetEntry* find_asset(const PerfectHashMap<AssetEntry>& map, std::string_view key) {
    return find_in(map, key);
}

const PageHashesEntry* find_page_hashes(const PerfectHashMap<PageHashesEntry>& map, std::string_view key) {
    return find_in(map, key);
}

// Decodes into a 4096-byte block and appends each chunk, looping while the decoder reports it
// needs more output. The reserve by input size is only a first guess.
std::optional<std::vector<uint8_t>> brotli_decompress(std::span<const uint8_t> stream) {
    BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    if (state == nullptr) return std::nullopt;

    std::vector<uint8_t> out;
    out.reserve(stream.size());
    uint8_t block[4096];
    size_t available_in = stream.size();
    const uint8_t* next_in = stream.data();
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        size_t available_out = sizeof block;
        uint8_t* next_out = block;
        result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
        out.insert(out.end(), block, next_out);
    }
    BrotliDecoderDestroyInstance(state);
    // A stream that needs more input has ended early; trailing bytes mean it is not one stream.
    if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0) return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> AssetProvider::get(std::string_view key) const {
    const AssetEntry* entry = find_asset(table_.assets, key);
    if (entry == nullptr) return std::nullopt;
    return brotli_decompress(entry->compressed);
}

std::vector<CspHash> AssetProvider::page_hashes(std::string_view html_key) const {
    // Global hashes come first, then the page's own; a page with no entry gets only the global
    // ones.
    std::vector<CspHash> hashes(table_.global_script_hashes.begin(), table_.global_script_hashes.end());
    if (const PageHashesEntry* page = find_page_hashes(table_.page_hashes, html_key)) {
        hashes.insert(hashes.end(), page->hashes.begin(), page->hashes.end());
    }
    return hashes;
}

}  // namespace orvanta
