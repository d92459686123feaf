/*
 * Takes blocks straight from the tween pool and checks their alignment, separation, reuse and
 * adjacency, then makes a shared pointer there to check object lifetime. The pool is shared by the
 * whole process, so blocks freed by one test stay on its free lists for later ones. Each block
 * must be freed with a size and alignment that lead to the class it came from.
 */
#include "engine/tween/TweenPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Its alignment of 16 exceeds the pool's grain of 8, so a shared object holding it takes the path
// that rounds sizes to the alignment.
struct alignas(16) Wide {
    char bytes[48];
};

bool Overlap(const char* a, std::size_t an, const char* b, std::size_t bn) { return a < b + bn && b < a + an; }

TEST(TweenPoolTest, BlocksOfEverySizeAreAlignedAndNeverOverlap) {
    struct Case {
        std::size_t bytes, alignment;
    };
    // {40, 16} rounds up to 48 and shares a class with {48, 16}; {100, 64} takes 128 bytes. 512 is
    // the last pooled size, so 513 and 4096 come from the general heap.
    const Case cases[] = {{1, 1},   {8, 8},   {96, 8},   {104, 8},  {136, 8},
                          {48, 16}, {40, 16}, {100, 64}, {512, 8},  {513, 8}, {4096, 16}};
    std::vector<std::pair<char*, std::size_t>> blocks;
    for (const Case& c : cases) {
        for (int i = 0; i < 1500; ++i) {  // more than one slab of the small sizes
            auto* block = static_cast<char*>(TweenPool::Allocate(c.bytes, c.alignment));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % c.alignment, 0u) << c.bytes;
            std::memset(block, 0x5a, c.bytes);  // the whole block is usable
            blocks.emplace_back(block, c.bytes);
        }
    }
    std::vector<std::pair<char*, std::size_t>> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    // Once sorted by address, checking neighbours is enough to rule out an overlap between any two
    // blocks.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_FALSE(Overlap(sorted[i - 1].first, sorted[i - 1].second, sorted[i].first, sorted[i].second));
    // Frees from the unsorted list, whose order still matches the cases and so gives each block
    // its own alignment.
    std::size_t k = 0;
    for (const Case& c : cases)
        for (int i = 0; i < 1500; ++i, ++k) TweenPool::Free(blocks[k].first, c.bytes, c.alignment);
}

TEST(TweenPoolTest, FreedBlocksAreReusedForTheSameSize) {
    void* a = TweenPool::Allocate(104, 8);
    TweenPool::Free(a, 104, 8);
    // 100 rounds up to 104, and the free list hands back the block freed last.
    void* b = TweenPool::Allocate(100, 8);  // the same size class
    EXPECT_EQ(a, b);
    TweenPool::Free(b, 100, 8);
}

TEST(TweenPoolTest, BlocksMadeOneAfterAnotherLieSideBySide) {
    // What the tween update's walk relies on: a batch of tweens made together streams.
    std::vector<char*> blocks;
    for (int i = 0; i < 64; ++i) blocks.push_back(static_cast<char*>(TweenPool::Allocate(200, 8)));
    int adjacent = 0;
    for (std::size_t i = 1; i < blocks.size(); ++i) adjacent += blocks[i] == blocks[i - 1] + 200;
    // 64 blocks make 63 neighbouring pairs; the slack covers a change of slab midway.
    EXPECT_GE(adjacent, 60);
    for (char* b : blocks) TweenPool::Free(b, 200, 8);
}

TEST(TweenPoolTest, SharedPointersMadeThereReleaseTheirObjects) {
    static int alive = 0;
    struct Counted {
        Counted() { ++alive; }
        ~Counted() { --alive; }
        Wide payload{};
    };
    {
        auto p = TweenPool::Make<Counted>();
        std::weak_ptr<Counted> w = p;
        EXPECT_EQ(alive, 1);
        // Destroys the object while the weak pointer still holds the block, which returns to the
        // pool when that pointer goes out of scope.
        p.reset();
        EXPECT_EQ(alive, 0);
        EXPECT_TRUE(w.expired());
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace engine
