#pragma once
// Hash shared by the build-time table generator and the run-time lookup of the
// embedded asset map: both sides must derive the same three values from a path.

#include <cstdint>
#include <string_view>

namespace orvanta {

struct PathHashes {
    uint32_t g;   // picks the displacement pair
    uint32_t f1;  // multiplied by the pair's first displacement
    uint32_t f2;  // added to the index
};

constexpr uint64_t mix64(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

constexpr PathHashes hash_path(uint64_t key, std::string_view path) {
    uint64_t h = 0xcbf29ce484222325ULL ^ key;
    for (unsigned char c : path) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    const uint64_t a = mix64(h);
    const uint64_t b = mix64(a ^ key);
    return {static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b), static_cast<uint32_t>(b >> 32)};
}

constexpr uint32_t displaced_index(const PathHashes& h, uint32_t d1, uint32_t d2, uint32_t entry_count) {
    // 32-bit wrap-around is intended.
    const uint32_t mixed = d2 + d1 * h.f1 + h.f2;
    return mixed % entry_count;
}

}  // namespace orvanta
