/*
 * Steps the shared tween manager by hand with chosen deltas, so that expected values follow from a
 * few numbers. The tweens write to a test's locals through lambdas that capture by reference, so
 * leftovers must be gone before another test steps the same manager. The teardown sees to that by
 * running the static resets, which kill silently and so call no setter.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include "engine/core/StaticReset.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// The manager on its own, stepped directly as a benchmark or a tool would, without the loop.
class TweenManagerTest : public ::testing::Test {
protected:
    void TearDown() override { StaticReset::RunAll(); }
    TweenManager& manager = TweenManager::Get();
};

TEST_F(TweenManagerTest, UpdatePicksTheDeltaByEachTweensTimeMode) {
    float game = 0, real = 0;
    Tween::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1).SetEase(Ease::Linear);
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1).SetEase(Ease::Linear).UseRealTime(true);
    manager.Update(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(game, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

// Half a second brings the value to 0.5; applying the negative step would pull it back to 0.25.
TEST_F(TweenManagerTest, NegativeDeltaDoesNotRunTimeBackwards) {
    float v = 0;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetEase(Ease::Linear);
    manager.Update(0.5f, 0.5f);
    manager.Update(-0.25f, -0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(TweenManagerTest, AnUpdateInsideACallbackDoesNotReenter) {
    int calls = 0;
    float v = 0;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).OnUpdate([&] {
        ++calls;
        // If this nested call ran, its full second would finish the tween and fire the callback
        // again.
        TweenManager::Get().Update(1, 1);
    });
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(v, 1.0f);
}

TEST_F(TweenManagerTest, ResetInsideAnUpdateKillsEverythingSafely) {
    int later = 0;
    Tween::DelayedCall(0, [] { TweenManager::Reset(); });
    // Made second, so it is still waiting when the first call resets the manager within the same
    // update.
    Tween::DelayedCall(0, [&] { ++later; });
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(manager.ActiveCount(), 0);
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(later, 0);
}

TEST_F(TweenManagerTest, ManyTweensAddedAndKilledDuringOneUpdateKeepTheRestInOrder) {
    std::vector<int> order;
    std::vector<TweenHandle> tweens;
    for (int i = 0; i < 6; ++i)
        tweens.push_back(Tween::DelayedCall(0.2f, [&order, i] { order.push_back(i); }));
    Tween::DelayedCall(0.1f, [&] {
        tweens[1].Kill();
        tweens[4].Kill();
        for (int i = 6; i < 40; ++i) Tween::DelayedCall(0.1f, [&order, i] { order.push_back(i); });
    });
    manager.Update(0.1f, 0.1f);
    // The 0.1 s call has finished and is gone. Of the six, 1 and 4 were killed, and the 34 new
    // ones count at once although they first move in the next update.
    EXPECT_EQ(manager.ActiveCount(), 4 + 34);
    manager.Update(0.1f, 0.1f);
    ASSERT_EQ(order.size(), 38u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(order.back(), 39);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
