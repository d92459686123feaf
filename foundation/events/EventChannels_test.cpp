/*
 * Raises the channel assets with and without handlers and checks what the handlers received or
 * what was logged. The tests make their channels with DataAsset::Make and attach lambdas that
 * record into locals, so no document has to be loaded. The cases cover raises nobody hears, the
 * flags of a scene load, the colour a fade passes on, and a handler list that changes while it
 * runs.
 */
#include "foundation/events/EventChannels.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"

namespace {

using engine::Color;
using engine::LogLevel;

class EventChannelsTest : public engine::EngineTest {};

TEST_F(EventChannelsTest, RaisingWithoutListenersDoesNothing) {
    auto i = engine::DataAsset::Make<IntEventChannelSO>();
    auto f = engine::DataAsset::Make<FloatEventChannelSO>();
    auto v = engine::DataAsset::Make<VoidEventChannelSO>();
    i->RaiseEvent(3);
    f->RaiseEvent(0.5f);
    v->RaiseEvent();
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(EventChannelsTest, SceneLoadWithoutListenerWarnsAndWithListenerPassesTheValues) {
    auto ch = engine::DataAsset::Make<LoadEventChannelSO>();
    ch->RaiseEvent(nullptr, true, false);
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning,
                               "A Scene loading was requested, but nobody picked it up. Check why there is no "
                               "SceneLoader already present, and make sure it's listening on this Load Event "
                               "channel."));
    // Both flags start opposite to the raised values, so the checks fail if the handler never runs
    // or gets the two swapped.
    bool gotScreen = false, gotFade = true;
    ch->OnLoadingRequested += [&](GameSceneSO*, bool screen, bool fade) { gotScreen = screen, gotFade = fade; };
    ch->RaiseEvent(nullptr, true, false);
    EXPECT_TRUE(gotScreen);
    EXPECT_FALSE(gotFade);
    // Still one: the second raise was heard and added no warning.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 1);
}

TEST_F(EventChannelsTest, FadeInToTheEmptyColourMeansOpaqueBlack) {
    auto ch = engine::DataAsset::Make<FadeChannelSO>();
    std::vector<std::pair<bool, Color>> got;
    ch->OnEventRaised += [&](bool in, float, Color c) { got.push_back({in, c}); };
    ch->FadeIn(0.25f);
    // The empty colour given outright is treated like FadeIn's: alpha 0 arrives as 1.
    ch->Fade(true, 0.5f, Color(0, 0, 0, 0));
    ch->FadeOut(0.25f);
    ch->Fade(true, 0.5f, Color(1, 0, 0, 1));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].second, Color(0, 0, 0, 1));
    EXPECT_EQ(got[1].second, Color(0, 0, 0, 1));
    EXPECT_FALSE(got[2].first);
    EXPECT_EQ(got[2].second, Color::Clear());  // a fade out keeps the empty colour
    EXPECT_EQ(got[3].second, Color::Red());
}

TEST_F(EventChannelsTest, HandlerRemovedDuringARaiseDoesNotDisturbIt) {
    auto ch = engine::DataAsset::Make<IntEventChannelSO>();
    std::vector<int> got;
    // Kept as named delegates, because removal needs the same handler that was added.
    engine::Delegate<void(int)> second = [&](int v) { got.push_back(v * 10); };
    engine::Delegate<void(int)> first = [&](int v) {
        got.push_back(v);
        ch->OnEventRaised -= second;
    };
    ch->OnEventRaised += first;
    ch->OnEventRaised += second;
    ch->OnEventRaised += first;  // twice: runs twice
    ch->RaiseEvent(1);
    // The first handler removes the second, yet the raise under way still runs all three; only the
    // next raise misses it.
    EXPECT_EQ(got, (std::vector<int>{1, 10, 1}));
    got.clear();
    ch->RaiseEvent(2);
    EXPECT_EQ(got, (std::vector<int>{2, 2}));
}

}  // namespace
