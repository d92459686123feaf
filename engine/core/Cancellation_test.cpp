/*
 * Checks when callbacks run: once on cancel, at once when registered late, and not at all after
 * being unregistered. Callbacks add 1 or 10 to a counter, so the total tells which of them ran.
 */
#include "engine/core/Cancellation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Cancellation, CallbacksRunOnceOnCancelOrAtOnceWhenAlreadyCancelled) {
    CancellationSource source;
    auto token = source.Token();
    int calls = 0;
    token.Register([&] { ++calls; });
    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(token.IsCancellationRequested());
    // The source is already cancelled, so this runs inside Register and takes the total from 1 to
    // 11.
    token.Register([&] { calls += 10; });
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(Cancellation, UnregisteredCallbackDoesNotRun) {
    CancellationSource source;
    int calls = 0;
    auto id = source.Token().Register([&] { ++calls; });
    source.Token().Register([&] { calls += 10; });
    // Each Token() call gives a new token on the same shared state, so the id is valid through any
    // of them.
    source.Token().Unregister(id);
    source.Cancel();
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace engine
