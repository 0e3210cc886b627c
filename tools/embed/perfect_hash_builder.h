#pragma once
// Chooses a hash key and displacement pairs so that every key lands in its own slot.

#include <cstdint>
#include <string>
#include <vector>

#include "../../context/embedded_assets.h"

namespace orvanta {

struct PerfectHashLayout {
    uint64_t key = 0;
    std::vector<Displacement> displacements;
    std::vector<size_t> slot_to_key;  // slot i holds keys[slot_to_key[i]]
};

PerfectHashLayout build_perfect_hash(const std::vector<std::string>& keys);

}  // namespace orvanta
