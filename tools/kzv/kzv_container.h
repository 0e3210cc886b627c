#pragma once
// The ".kzv" data-file container: "KZV1", a 12-byte IV, then AES-256-GCM over a gzip
// stream of UTF-8 JSON, with the 16-byte tag at the end.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::kzv {

using Key = std::array<uint8_t, 32>;

inline constexpr std::string_view kMagic = "KZV1";
inline constexpr size_t kIvSize = 12;
inline constexpr size_t kTagSize = 16;

// Parses 64 hexadecimal digits (surrounding white space allowed); throws on anything else.
Key parse_key_hex(std::string_view text);

// The gzip level files are packed at unless told otherwise: bench/quran-data.ts prints the size and
// time of every level over the Quran data; past this one each step costs far more time than it saves bytes.
inline constexpr int kDefaultLevel = 6;

std::vector<uint8_t> gzip(std::string_view bytes, int level = kDefaultLevel);
// Inflates exactly one gzip member; anything after it is an error.
std::string gunzip(const std::vector<uint8_t>& bytes);

// Valid UTF-8 JSON as the page parses it, without its byte-order mark; throws otherwise.
std::string checked_json_text(std::string text);

// Encrypts a plaintext (the gzip stream) into a container with a fresh random IV.
std::vector<uint8_t> seal(const Key& key, const std::vector<uint8_t>& plaintext);

// Packs JSON text with a fresh random IV; throws when the text is not JSON.
std::vector<uint8_t> pack(const Key& key, std::string_view json_text, int level = kDefaultLevel);

// Unpacks a container back to its JSON text; throws with the reason when the page would refuse it:
// not a container, the wrong key or damage, more than one gzip member, trailing bytes, invalid UTF-8, not JSON.
std::string unpack(const Key& key, const std::vector<uint8_t>& file);

}  // namespace orvanta::kzv
