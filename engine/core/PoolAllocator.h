#pragma once
#include <cstddef>

namespace engine {

// Memory for the small things a scene makes by the thousand and a frame walks in order (behaviours, routine
// frames). Blocks of one size class are cut from large chunks one after the other, so what is made together
// lies together, apart from the objects and lists made between them; freed blocks serve later requests of
// their class. Each thread has its own pools; chunks are never given back, so a block freed on another
// thread stays valid and joins that thread's pool. Large requests, and sanitizer builds (so they still see
// every allocation), go to the global allocator.
class PoolAllocator {
  public:
    // `align` above 16 is served for sizes that are whole cache lines, up to a line's alignment.
    static void* allocate(std::size_t size, std::size_t align = 16);
    static void deallocate(void* p, std::size_t size, std::size_t align = 16) noexcept;

  private:
    static std::size_t classOf(std::size_t size, std::size_t align);
};

} // namespace engine
