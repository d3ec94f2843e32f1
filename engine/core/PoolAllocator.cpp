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
// Chunks are cut from their first line on, so the blocks of a class whose size is a whole number of lines
// lie on lines: those serve types aligned to one too.
constexpr std::size_t kLine = 64;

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
        char* chunk = static_cast<char*>(::operator new(kChunk, std::align_val_t{kLine}));
        *reinterpret_cast<void**>(chunk) = t_chunks;
        t_chunks = chunk;
        c.next = chunk + kLine;
        c.end = c.next + (kChunk - kLine) / blockSize * blockSize;
    }
    void* p = c.next;
    c.next += blockSize;
    return p;
}
#endif
} // namespace

// The class of a request, or 0 for one the pools do not serve.
std::size_t PoolAllocator::classOf(std::size_t size, std::size_t align) {
#ifndef ENGINE_POOL_OFF
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    const bool placed = align <= kGrain || (align <= kLine && size % kLine == 0);
    if (cls > 0 && cls <= kClasses && placed) return cls;
#endif
    return 0;
}

void* PoolAllocator::allocate(std::size_t size, std::size_t align) {
#ifndef ENGINE_POOL_OFF
    if (const std::size_t cls = classOf(size, align)) return take(t_classes[cls - 1], cls * kGrain);
#endif
    return align <= kGrain ? ::operator new(size) : ::operator new(size, std::align_val_t{align});
}

void PoolAllocator::deallocate(void* p, std::size_t size, std::size_t align) noexcept {
    if (!p) return;
    if (const std::size_t cls = classOf(size, align)) {
        SizeClass& c = t_classes[cls - 1];
        auto* b = static_cast<FreeBlock*>(p);
        b->next = c.free;
        c.free = b;
        return;
    }
    if (align <= kGrain)
        ::operator delete(p);
    else
        ::operator delete(p, std::align_val_t{align});
}

} // namespace engine
