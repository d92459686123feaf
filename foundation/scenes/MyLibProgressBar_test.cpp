/*
 * Loads a bar with a slider and a label from a JSON scene and follows its fill on simulated time.
 * Creating the component already starts the fill, so each test begins with one under way. No
 * shared user-interface manager exists here, so the move home shows up as a logged warning, which
 * the tests use to see when and how often it was asked for.
 */
#include "foundation/scenes/MyLibProgressBar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/AppEnvironment.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

class ProgressBarTest : public engine::EngineTest {
protected:
    // The label's id 3 is what the bar's text field refers to. The minimum is fixed at 0; the
    // other values come from the caller.
    MyLib::ProgressBar* Make(float current, float max, float timer) {
        json scene = {{"objects", json::array({{{"name", "Bar"}, {"rect", true}, {"components", json::array({
            {{"type", "engine.ui.Slider"}},
            {{"type", "MyLib.ProgressBar"}, {"fields", {{"_progressTxt", {{"ref", 3}}}, {"_minValue", 0},
                {"_maxValue", max}, {"_currentValue", current}, {"_timer", timer}}}}})},
            {"children", json::array({{{"name", "Label"}, {"rect", true},
                {"components", json::array({{{"type", "engine.ui.Text"}, {"id", 3}}})}}})}}})}};
        engine::Documents::LoadScene(scene, *engine::World::Get().ActiveScene(), "bar");
        // The message is built only when the check fails, so front() is not reached on an empty
        // log.
        EXPECT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        engine::SceneObject* go = engine::SceneObject::Find("Bar");
        slider = go->GetComponent<engine::ui::Slider>();
        label = engine::SceneObject::Find("Label")->GetComponent<engine::ui::Text>();
        return go->GetComponent<MyLib::ProgressBar>();
    }
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* label = nullptr;
};

TEST_F(ProgressBarTest, CreationSetsTheSliderAndTheFramePacingAndStartsTheFill) {
    Make(10, 100, 2);
    EXPECT_EQ(slider->MinValue(), 0);
    EXPECT_EQ(slider->MaxValue(), 100);
    // No frame has run yet, so the slider still shows the configured start value.
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_EQ(engine::AppEnvironment::TargetFrameRate(), 60);
    EXPECT_EQ(engine::AppEnvironment::VSyncCount(), 0);
    Run(2.1);
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_EQ(label->GetText(), "100%");
}

TEST_F(ProgressBarTest, TheLabelShowsTheValueTruncated) {
    auto* bar = Make(0, 99.9f, 1);
    // The cast to int drops the fraction, so 99.9 reads as 99% and is not rounded up to 100%.
    Run(1.1);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 99.9f);
    EXPECT_EQ(label->GetText(), "99%");
}

TEST_F(ProgressBarTest, WithoutASharedManagerTheEndWarnsAndStays) {
    Make(0, 100, 0.5f);
    // The fill takes 0.5 seconds and the delay another 0.5, so the warning is due at 1.0: absent
    // at 0.9, present at 1.1.
    Run(0.9);
    EXPECT_TRUE(Logged().Entries().empty());  // the move waits half a second of real time
    Run(0.2);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                  "No shared user-interface manager with a scene transition to move to Home"));
}

TEST_F(ProgressBarTest, ConnectingAgainFillsOnFromTheCurrentValueAndEndsOnce) {
    auto* bar = Make(0, 100, 1);
    Run(0.5);
    // The new fill gets the full second again from the present value, so it ends about 1.5 seconds
    // after creation.
    bar->Connected();
    Run(1.1);
    EXPECT_EQ(slider->GetValue(), 100);
    // Leaves time for the delayed move, and for a second one had the first fill not been killed.
    Run(1);
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 1);  // one move home asked for, not two
}

// Awaits the bar's routine from a script of its own and notes when it returns.
class DisconnectedWaiter : public engine::Script {
    RINGLET_TYPE(DisconnectedWaiter, engine::Script)
public:
    bool ended = false;
    engine::Routine Watch(MyLib::ProgressBar* bar) {
        co_await bar->Disconnected();
        ended = true;
    }
};
RINGLET_DEFINE_TYPE(DisconnectedWaiter, "ProgressBarTest.DisconnectedWaiter") {}

TEST_F(ProgressBarTest, DisconnectedWaitsOnlyWhileTheValueLiesStrictlyBetweenZeroAndEighty) {
    struct Case {
        float start;
        bool waits;
    };
    // Start and maximum are equal and the fill time is 0, so the fill leaves the value where it
    // is. Of the four, only 40 lies inside the open range; 80 itself does not wait.
    for (const Case& c : {Case{0, false}, Case{80, false}, Case{95, false}, Case{40, true}}) {
        auto* bar = Make(c.start, c.start, 0);
        auto* waiter = bar->Owner()->AddComponent<DisconnectedWaiter>();
        waiter->StartRoutine(waiter->Watch(bar));
        Frame();
        EXPECT_EQ(waiter->ended, !c.waits) << c.start;
        // Removed at once, so that the next Make finds its own object under the name Bar.
        engine::Object::DestroyNow(bar->Owner());
    }
}

}  // namespace
