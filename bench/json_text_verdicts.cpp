// Reads texts from standard input, each as a 4-byte little-endian length and that many UTF-8 bytes,
// and prints one verdict a line: "invalid", "value" (JSON, not an object) or "object".
// The JSON agreement soak compares these with the page's JSON.parse.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "host/json_text.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string text;
    for (;;) {
        unsigned char size_bytes[4];
        if (!std::cin.read(reinterpret_cast<char*>(size_bytes), 4)) break;
        const uint32_t size = size_bytes[0] | (size_bytes[1] << 8) | (size_bytes[2] << 16) | (uint32_t{size_bytes[3]} << 24);
        text.resize(size);
        if (!std::cin.read(text.data(), size)) return 1;
        const orvanta::JsonTextCheck check = orvanta::check_json_text(text);
        std::cout << (!check.valid ? "invalid" : check.object ? "object" : "value") << '\n';
    }
    return 0;
}
