/*
 * Keeps a set of layers in 32 bits, bit n for layer n.
 */
#pragma once
#include <cstdint>

namespace engine {

struct LayerMask {
    uint32_t bits = 0;
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    // Layer 3 gives 8; an index outside 0 to 31 gives the empty mask, avoiding an undefined shift.
    static constexpr LayerMask of(int layer) { return {layer >= 0 && layer < 32 ? (1u << layer) : 0u}; }
    constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
    static constexpr LayerMask everything() { return {0xffffffffu}; }
};

} // namespace engine
