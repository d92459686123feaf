/*
 * Drives the display frame by frame on a manual clock. The fixture joins a label and a display,
 * the label text shows the measured rate, and the clock's list of requested moments shows what the
 * limiter did. Tests change the display's fields before calling Start, since the display starts in
 * that first frame.
 */
#include "foundation/core/MyLibFPSDisplay.h"

#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/device/AppEnvironment.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace {

using MyLib::FPSDisplay;

// The test's manual clock, keeping the moments it was asked to wait for.
class WaitRecordingClock : public engine::FakeClock {
public:
    // Records the moment before passing it on, so the limiter's requests can be compared with the
    // expected schedule.
    void WaitUntil(double moment) override {
        waits.push_back(moment);
        FakeClock::WaitUntil(moment);
    }
    std::vector<double> waits;
};

class FPSDisplayTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock has to be in place before the first frame, in which the limiter reads its
        // starting moment.
        engine::Clock::Set(_clock);
        _label = engine::SceneObject::CreateUI("FpsLabel")->AddComponent<engine::ui::Text>();
        _display = engine::SceneObject::Create("FPS")->AddComponent<FPSDisplay>();
        _display->fpsText = _label;
        _display->isDebug = true;
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AppEnvironment::Reset();  // the frame rate the display set
    }

    // The frame that starts the display counts as its first frame.
    void Start(double dt = engine::Engine::FrameSeconds) { Frame(dt); }
    FPSDisplay& Display() { return *_display; }
    std::string Shown() const { return _label->GetText(); }
    engine::ui::Text& Label() { return *_label; }
    WaitRecordingClock& Clock() { return *_clock; }

private:
    std::shared_ptr<WaitRecordingClock> _clock = std::make_shared<WaitRecordingClock>();
    engine::ui::Text* _label = nullptr;
    FPSDisplay* _display = nullptr;
};

TEST_F(FPSDisplayTest, StartingLiftsTheEngineCapAndShowsTheLabelOnlyForDebug) {
    Display().isDebug = false;
    Start();
    EXPECT_EQ(engine::AppEnvironment::TargetFrameRate(), 9999);
    EXPECT_EQ(engine::AppEnvironment::VSyncCount(), 0);
    EXPECT_FALSE(Label().Owner()->IsActiveSelf());
}

TEST_F(FPSDisplayTest, ThirtyFramesInHalfASecondShowSixty) {
    Start();
    // Start was frame 1 and this loop adds 28, so 29 frames have run and the window is still open;
    // the next one fills it, and 30 / 0.5 gives 60.
    for (int i = 1; i < 29; ++i) Frame();
    EXPECT_EQ(Shown(), "");
    Frame();
    EXPECT_EQ(Shown(), "60 FPS");
    EXPECT_TRUE(Label().Owner()->IsActiveSelf());
}

TEST_F(FPSDisplayTest, TimeAboveTheWindowCarriesIntoTheNext) {
    Start(0.25);
    Frame(0.3125);  // 2 frames in 0.5625 s: 3.6 per second, shown as 4; 0.0625 s carried
    EXPECT_EQ(Shown(), "4 FPS");
    Frame(0.125);
    Frame(0.125);
    Frame(0.1875);  // with the carry 0.5 s: 3 frames, 6 per second; without it no window yet
    EXPECT_EQ(Shown(), "6 FPS");
}

struct RoundingCase {
    int frames;
    const char* shown;
};
// GoogleTest finds this by name and uses it to print the parameter in its messages.
void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.frames << " frames in 2 s"; }

class FPSRoundingTest : public FPSDisplayTest, public ::testing::WithParamInterface<RoundingCase> {};

// One window of exactly 2 s: 3, 5 and 7 frames are 1.5, 2.5 and 3.5 per second.
TEST_P(FPSRoundingTest, HalvesRoundToTheEvenNumber) {
    // The last frame is far longer than a usual one, 1.875 s in the three-frame case, so the
    // largest allowed delta is raised to let it count in full.
    engine::Time::SetMaxDelta(2);
    const int frames = GetParam().frames;
    Start(0.0625);
    // Start and the closing frame are two of the frames, so the loop adds frames - 2. Even with 7
    // frames the short ones total 6 * 0.0625 = 0.375 s, below the 0.5 s window, so it cannot close
    // early.
    for (int i = 2; i < frames; ++i) Frame(0.0625);
    Frame(2.0 - (frames - 1) * 0.0625);
    EXPECT_EQ(Shown(), GetParam().shown);
}

// Five frames tell the rule from rounding halves up, which would show 3; three and seven tell it
// from rounding down.
INSTANTIATE_TEST_SUITE_P(Halves, FPSRoundingTest,
                         ::testing::Values(RoundingCase{3, "2 FPS"}, RoundingCase{5, "2 FPS"}, RoundingCase{7, "4 FPS"}));

TEST_F(FPSDisplayTest, TheLimiterWaitsForEachFramesMomentOnTheClock) {
    Display().targetFrameRate = 50;
    Start(0.01);  // the limiter starts at 0.01
    Frame(0.01);
    Frame(0.01);
    // The moments lie 1 / 50 = 0.02 s apart although the frames are 0.01 s long, because each is
    // counted from the one before it and not from the current time.
    const std::vector<double> expected = {0.01 + 0.02, 0.01 + 0.04, 0.01 + 0.06};
    ASSERT_EQ(Clock().waits.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(Clock().waits[i], expected[i], 1e-12) << i;
}

TEST_F(FPSDisplayTest, OnAManualClockTheLimiterNeitherHangsNorStretchesFrames) {
    Start();
    Run(2.0);
    // The added 1 is the frame run by Start.
    const double frames = 1 + static_cast<double>(engine::Engine::FramesIn(2.0));
    EXPECT_NEAR(Clock().Monotonic(), frames * engine::Engine::FrameSeconds, 1e-9);
    EXPECT_EQ(Clock().waits.size(), static_cast<std::size_t>(frames));
}

TEST_F(FPSDisplayTest, WithoutAFrameRateToHoldNoFrameWaits) {
    Display().targetFrameRate = 0;
    Start();
    Run(0.5);
    EXPECT_TRUE(Clock().waits.empty());
    // Had the limiter not kept its moment up to date while unlimited, this first wait would be for
    // a moment near the start, half a second ago.
    Display().targetFrameRate = 60;
    Frame();
    // One frame's length after the last unlimited frame ended, which is about now.
    ASSERT_EQ(Clock().waits.size(), 1u);
    EXPECT_NEAR(Clock().waits[0], Clock().Monotonic() - engine::Engine::FrameSeconds + 1.0 / 60, 1e-9);
}

}  // namespace
