/*
 * Searches for a minimal perfect hash over a list of strings. Each key is hashed with a seed, keys
 * are grouped into buckets by one of the hashes, and each bucket gets a displacement pair that
 * sends all its keys to free, distinct slots among n. If any bucket finds no pair, the whole
 * layout is retried with the next seed, up to 64 seeds.
 */
#include "perfect_hash_builder.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "../../context/perfect_hash.h"

namespace orvanta {
namespace {

// About three keys per displacement pair keeps the search short and the table small.
constexpr size_t kKeysPerBucket = 3;

bool try_layout(const std::vector<std::string>& keys, uint64_t key, PerfectHashLayout& layout) {
    const size_t n = keys.size();
    // Worked number: 10 keys give (10 + 2) / 3 = 4 buckets.
    const size_t bucket_count = (n + kKeysPerBucket - 1) / kKeysPerBucket;
    std::vector<PathHashes> hashes;
    hashes.reserve(n);
    for (const std::string& k : keys) hashes.push_back(hash_path(key, k));

    std::vector<std::vector<size_t>> buckets(bucket_count);
    for (size_t i = 0; i < n; ++i) buckets[hashes[i].g % bucket_count].push_back(i);
    std::vector<size_t> order(bucket_count);
    std::iota(order.begin(), order.end(), 0);
    // Largest buckets are placed first, while most slots are still free; stable_sort keeps equal
    // sizes in index order, so the same keys always give the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return buckets[a].size() > buckets[b].size(); });

    std::vector<Displacement> displacements(bucket_count, Displacement{0, 0});
    // SIZE_MAX marks a free slot.
    std::vector<size_t> slots(n, SIZE_MAX);
    std::vector<uint32_t> placed;
    for (size_t bucket : order) {
        // Empty buckets keep the pair {0, 0}.
        if (buckets[bucket].empty()) continue;
        bool found = false;
        // Up to n times n pairs are tried, and a bucket's keys are committed only once all of them
        // fit.
        for (uint32_t d1 = 0; d1 < n && !found; ++d1) {
            for (uint32_t d2 = 0; d2 < n && !found; ++d2) {
                placed.clear();
                bool clash = false;
                for (size_t item : buckets[bucket]) {
                    const uint32_t slot = displaced_index(hashes[item], d1, d2, static_cast<uint32_t>(n));
                    // A slot is refused if an earlier bucket holds it or another key of this
                    // bucket already chose it.
                    if (slots[slot] != SIZE_MAX || std::find(placed.begin(), placed.end(), slot) != placed.end()) {
                        clash = true;
                        break;
                    }
                    placed.push_back(slot);
                }
                if (clash) continue;
                for (size_t i = 0; i < placed.size(); ++i) slots[placed[i]] = buckets[bucket][i];
                displacements[bucket] = Displacement{d1, d2};
                found = true;
            }
        }
        if (!found) return false;
    }
    layout = PerfectHashLayout{key, std::move(displacements), std::move(slots)};
    return true;
}

}  // namespace

PerfectHashLayout build_perfect_hash(const std::vector<std::string>& keys) {
    PerfectHashLayout layout;
    // With no keys the default layout comes back: key 0 and empty tables.
    if (keys.empty()) return layout;
    // Fixed seeds keep the build reproducible.
    uint64_t key = 0x6f7276616e7461ULL;
    // Each retry mixes the last seed plus one, so the sequence of seeds is fixed.
    for (int attempt = 0; attempt < 64; ++attempt, key = mix64(key + 1)) {
        if (try_layout(keys, key, layout)) return layout;
    }
    throw std::runtime_error("no perfect hash found for the asset paths");
}

}  // namespace orvanta
