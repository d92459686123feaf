#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

// Memory for tweens. Blocks of one size lie side by side in large slabs, so that a tween update
// over thousands of live tweens streams through memory instead of hopping over the heap, and
// no block carries the general heap's bookkeeping. Freed blocks are reused for tweens of the
// same size; slabs are kept for the life of the process, so a handle or sequence that outlives
// an engine reset still releases its block safely.
class TweenPool {
public:
    // Blocks larger than this come from the general heap.
    static constexpr std::size_t kLargestPooled = 512;

    static void* Allocate(std::size_t bytes, std::size_t alignment);
    static void Free(void* block, std::size_t bytes, std::size_t alignment) noexcept;

    // A tween (with the shared pointer's counts in the same block) in the pool.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
    }

    // The allocator that std::allocate_shared takes; stateless, all instances interchangeable.
    template <class T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) noexcept {}  // NOLINT
        T* allocate(std::size_t n) { return static_cast<T*>(TweenPool::Allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { TweenPool::Free(p, n * sizeof(T), alignof(T)); }
        template <class U>
        bool operator==(const Allocator<U>&) const noexcept {
            return true;
        }
    };
};

}  // namespace engine
