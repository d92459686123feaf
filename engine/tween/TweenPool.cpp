#include "engine/tween/TweenPool.h"

#include <array>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

constexpr std::size_t kGrain = 8;  // block sizes are rounded up to this
constexpr std::size_t kSlabBytes = std::size_t{64} << 10;
constexpr std::size_t kSlabAlignment = 64;  // a cache line
constexpr std::size_t kClasses = TweenPool::kLargestPooled / kGrain + 1;

// Blocks of one size class. A class's size is a multiple of every alignment it serves (see
// ClassOf), and slabs start on a cache line, so carving a slab into equal blocks keeps every
// block aligned.
struct SizeClass {
    struct FreeBlock {
        FreeBlock* next;
    };
    FreeBlock* free = nullptr;
    char* next = nullptr;  // the unused rest of the newest slab
    char* end = nullptr;
};

struct Pools {
    // Tweens live on the main thread, but a handle may be dropped wherever the app keeps it.
    std::mutex mutex;
    std::array<SizeClass, kClasses> classes;
    std::vector<void*> slabs;  // kept for the life of the process (and found by leak checkers)
};

// Never destroyed: blocks may be freed by statics that die after this file's statics.
Pools& ThePools() {
    static Pools* pools = new Pools();
    return *pools;
}

bool Pooled(std::size_t bytes, std::size_t alignment) {
    return bytes > 0 && bytes <= TweenPool::kLargestPooled && alignment <= kSlabAlignment &&
           (alignment & (alignment - 1)) == 0;
}

// A block's size class: its size rounded up to the grain and to its alignment, so that equal
// blocks carved from a slab stay aligned however the size was asked for.
std::size_t ClassOf(std::size_t bytes, std::size_t alignment) {
    std::size_t step = alignment > kGrain ? alignment : kGrain;
    return (bytes + step - 1) / step * step / kGrain;
}

// Under the address sanitizer a block in no one's hands is poisoned, so that a use after free
// is still caught inside the pool.
void Poison(const void* block, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}
void Unpoison(const void* block, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace

void* TweenPool::Allocate(std::size_t bytes, std::size_t alignment) {
    if (!Pooled(bytes, alignment)) return ::operator new(bytes, std::align_val_t{alignment});
    std::size_t index = ClassOf(bytes, alignment);
    std::size_t size = index * kGrain;
    Pools& pools = ThePools();
    std::lock_guard<std::mutex> lock(pools.mutex);
    SizeClass& c = pools.classes[index];
    if (c.free) {
        SizeClass::FreeBlock* block = c.free;
        Unpoison(block, sizeof(SizeClass::FreeBlock));
        c.free = block->next;
        Unpoison(block, size);
        return block;
    }
    if (static_cast<std::size_t>(c.end - c.next) < size) {
        // Room first, so that a slab is never lost to a failed push.
        if (pools.slabs.size() == pools.slabs.capacity())
            pools.slabs.reserve(pools.slabs.size() * 2 + 16);
        c.next = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{kSlabAlignment}));
        pools.slabs.push_back(c.next);
        c.end = c.next + kSlabBytes / size * size;
        Poison(c.next, kSlabBytes);
    }
    void* block = c.next;
    c.next += size;
    Unpoison(block, size);
    return block;
}

void TweenPool::Free(void* block, std::size_t bytes, std::size_t alignment) noexcept {
    if (!block) return;
    if (!Pooled(bytes, alignment)) {
        ::operator delete(block, std::align_val_t{alignment});
        return;
    }
    Pools& pools = ThePools();
    std::lock_guard<std::mutex> lock(pools.mutex);
    std::size_t index = ClassOf(bytes, alignment);
    SizeClass& c = pools.classes[index];
    auto* freed = static_cast<SizeClass::FreeBlock*>(block);
    freed->next = c.free;
    c.free = freed;
    Poison(block, index * kGrain);
}

}  // namespace engine
