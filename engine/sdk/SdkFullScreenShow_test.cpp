/*
 * Compares the order of show events and app notices by having both written into the probe's one
 * timeline. The fixture installs the probe for each test, and Record makes a handler that appends
 * the name of each event. Besides the order, the tests cover how long the pause lasts, a handler
 * that throws and a display that fails.
 */
#include "engine/sdk/SdkFullScreenShow.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/loop/Engine.h"
#include "engine/sdk/SdkNoticeProbe.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class SdkFullScreenShowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SdkNoticeProbe::Install();
        Frame();
    }
    // Bound to a static list that outlives the test, which is why Install empties it each time.
    std::vector<std::string>& timeline = SdkNoticeProbe::Timeline();
    SdkFullScreenShow::Handler Record() {
        return [this](SdkShowEvent e) { timeline.push_back(NameOf(e)); };
    }
};

TEST_F(SdkFullScreenShowTest, NoticesGoBeforeOrAfterTheDisplayedAndHiddenEventsAsScripted) {
    struct Case {
        SdkPauseAt pause;
        SdkResumeAt resume;
        std::vector<std::string> expected;
    };
    // The third row mixes the two settings to show that the pause side and the resume side are
    // chosen independently.
    const Case cases[] = {
        {SdkPauseAt::BeforeDisplayed, SdkResumeAt::BeforeHidden,
         {"blur", "pause", "Displayed", "resume", "focus", "Hidden"}},
        {SdkPauseAt::AfterDisplayed, SdkResumeAt::AfterHidden,
         {"Displayed", "blur", "pause", "Hidden", "resume", "focus"}},
        {SdkPauseAt::BeforeDisplayed, SdkResumeAt::AfterHidden,
         {"blur", "pause", "Displayed", "Hidden", "resume", "focus"}},
    };
    for (const auto& c : cases) {
        timeline.clear();
        SdkShowScript script;
        script.pauseAt = c.pause;
        script.resumeAt = c.resume;
        // With both settings at Before, the notices go out on tick 1 and Displayed on tick 2;
        // three ticks later, on tick 5, come the resume notices, and Hidden follows on tick 6.
        script.Then(SdkShowEvent::Displayed).Then(SdkShowEvent::Hidden, SdkDelay::Frames(3));
        SdkFullScreenShow::Play(script, Record());
        Run(0.5f);
        EXPECT_EQ(timeline, c.expected);
        // The rows share one engine, so the app must be running again before the next row starts.
        EXPECT_FALSE(Engine::IsPaused());
    }
}

TEST_F(SdkFullScreenShowTest, TheAppStaysPausedWhileTheAdIsOnScreen) {
    SdkShowScript script;
    script.Then(SdkShowEvent::Displayed).Then(SdkShowEvent::Hidden, SdkDelay::Seconds(2));
    SdkFullScreenShow::Play(script, Record());
    // Hidden falls due about 2 s after Displayed, so 1.0 s lies within the showing and 2.5 s
    // beyond it.
    Run(1.0f);
    EXPECT_TRUE(Engine::IsPaused());
    Run(1.5f);
    EXPECT_FALSE(Engine::IsPaused());
}

TEST_F(SdkFullScreenShowTest, RewardMayComeBeforeOrAfterTheCloseOrNotAtAll) {
    using E = SdkShowEvent;
    const std::vector<std::vector<E>> orders = {
        {E::Displayed, E::Reward, E::Hidden}, {E::Displayed, E::Hidden, E::Reward}, {E::Displayed, E::Hidden}};
    for (const auto& events : orders) {
        timeline.clear();
        SdkShowScript script;
        // Each step takes the default delay of one frame. A reward placed after Hidden still
        // arrives, because the showing runs to the end of its steps.
        for (E e : events) script.Then(e);
        SdkFullScreenShow::Play(script, Record());
        Run(0.5f);
        std::vector<std::string> seen;
        // The notices are filtered out, since only the order of the events matters here.
        for (auto& t : timeline)
            if (t != "blur" && t != "pause" && t != "resume" && t != "focus") seen.push_back(t);
        std::vector<std::string> want;
        for (E e : events) want.push_back(NameOf(e));
        EXPECT_EQ(seen, want);
    }
}

TEST_F(SdkFullScreenShowTest, AFailingHandlerDoesNotKeepTheAppPaused) {
    SdkShowScript script;
    script.Then(SdkShowEvent::Displayed).Then(SdkShowEvent::Hidden);
    // This handler records nothing, so the timeline holds the notices alone. It throws once for
    // Displayed and once for Hidden, which makes the two logged errors.
    SdkFullScreenShow::Play(script, [](SdkShowEvent) { throw std::runtime_error("handler failed"); });
    Run(0.5f);
    EXPECT_EQ(timeline, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(Logged().Count(LogLevel::Error), 2);
}

TEST_F(SdkFullScreenShowTest, AFailedDisplayNeverPausesTheApp) {
    SdkShowScript script;
    // Pause notices are tied to Displayed, so a script without it must leave only its own event in
    // the timeline.
    script.Then(SdkShowEvent::DisplayFailed);
    SdkFullScreenShow::Play(script, Record());
    Run(0.5f);
    EXPECT_EQ(timeline, (std::vector<std::string>{"DisplayFailed"}));
}

}  // namespace
}  // namespace engine
