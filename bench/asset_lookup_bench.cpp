// Lookup and decompression of the largest embedded asset, as the scheme handler does it per request.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "context/asset_response.h"

int main() {
    using namespace orvanta;
    const AssetProvider provider(embedded_asset_table());
    std::string largest;
    size_t largest_size = 0, compressed_size = 0;
    for (const AssetEntry& entry : provider.list()) {
        const size_t size = brotli_decompress(entry.compressed).value_or(std::vector<uint8_t>{}).size();
        if (size > largest_size) {
            largest_size = size;
            compressed_size = entry.compressed.size();
            largest = std::string(entry.path);
        }
    }
    const std::string url = std::string(kAppOrigin) + "/" + largest;
    constexpr int kRounds = 200;
    std::vector<double> micros;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const AssetResponse response = answer_asset_request(provider, url);
        const auto end = std::chrono::steady_clock::now();
        if (response.body.size() != largest_size) return 1;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    double total = 0;
    for (double m : micros) total += m;
    std::printf("largest asset: /%s, %zu bytes (%zu compressed)\n", largest.c_str(), largest_size, compressed_size);
    std::printf("lookup + decompression over %d requests: median %.1f us, min %.1f us, mean %.1f us, %.0f MB/s\n", kRounds,
                micros[micros.size() / 2], micros.front(), total / kRounds, largest_size / (total / kRounds));
    return 0;
}
