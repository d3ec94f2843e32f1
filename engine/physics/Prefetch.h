#pragma once
#include <cstddef>

namespace engine {

// The physics walks read components, objects and Box2D's records scattered over memory, one after another:
// asking early for the lines of a later one's first `Bytes` bytes lets their reads overlap.
template <size_t Bytes = 1, class T> inline void prefetch(const T* p) {
    const char* c = reinterpret_cast<const char*>(p);
    for (size_t at = 0; at < Bytes; at += 64)
        __builtin_prefetch(c + at);
    // The start need not be on a line, unless the type is aligned to one.
    if constexpr (Bytes > 64 && alignof(T) < 64) __builtin_prefetch(c + Bytes - 1);
}

} // namespace engine
