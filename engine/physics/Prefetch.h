#pragma once
#include <cstddef>

namespace engine {

// The physics walks read components, objects and Box2D's records scattered over memory, one after another:
// asking early for the lines of a later one's first `Bytes` bytes lets their reads overlap.
template <size_t Bytes = 1> inline void prefetch(const void* p) {
    const char* c = static_cast<const char*>(p);
    for (size_t at = 0; at < Bytes; at += 64)
        __builtin_prefetch(c + at);
    if constexpr (Bytes > 64) __builtin_prefetch(c + Bytes - 1); // the start need not be on a line
}

} // namespace engine
