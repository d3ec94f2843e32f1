#include "engine/core/PoolAllocator.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_OFF 1
#endif
#endif

namespace engine {

namespace {
constexpr std::size_t kGrain = 16;   // keeps every block aligned for any ordinary type
constexpr std::size_t kClasses = 32; // up to 512 bytes
constexpr std::size_t kChunk = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free;
    char* next; // the current chunk's unused part
    char* end;
};

// Plain data: no constructor or destructor to run per thread. Every chunk starts with a link to the one
// made before it, so all of them stay reachable for leak checkers.
thread_local SizeClass t_classes[kClasses];
thread_local void* t_chunks;

#ifndef ENGINE_POOL_OFF
void* take(SizeClass& c, std::size_t blockSize) {
    if (FreeBlock* b = c.free) {
        c.free = b->next;
        return b;
    }
    if (static_cast<std::size_t>(c.end - c.next) < blockSize) {
        char* chunk = static_cast<char*>(::operator new(kChunk));
        *reinterpret_cast<void**>(chunk) = t_chunks;
        t_chunks = chunk;
        c.next = chunk + kGrain;
        c.end = c.next + (kChunk - kGrain) / blockSize * blockSize;
    }
    void* p = c.next;
    c.next += blockSize;
    return p;
}
#endif
} // namespace

void* PoolAllocator::allocate(std::size_t size) {
#ifndef ENGINE_POOL_OFF
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    if (cls > 0 && cls <= kClasses) return take(t_classes[cls - 1], cls * kGrain);
#endif
    return ::operator new(size);
}

void PoolAllocator::deallocate(void* p, std::size_t size) noexcept {
    if (!p) return;
#ifndef ENGINE_POOL_OFF
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    if (cls > 0 && cls <= kClasses) {
        SizeClass& c = t_classes[cls - 1];
        auto* b = static_cast<FreeBlock*>(p);
        b->next = c.free;
        c.free = b;
        return;
    }
#endif
    ::operator delete(p);
}

} // namespace engine
