/*
 * Checks the colour that the timer gives its fill, by loading a small scene, setting the slider
 * and running a frame. Load builds the scene and fills the three pointers that the tests share, so
 * it has to come before ColourAt. The cases cover a normal gradient, a maximum of zero and key
 * lists too short to make a gradient.
 */
#include "games/quiz/TimerSlider.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "games/quiz/CustomPanelWaveform.h"

namespace {

using nlohmann::json;

class TimerSliderTest : public engine::EngineTest {
protected:
    // The fill's starting colour. Its blue of 0.3 cannot come from the red and green keys used
    // here, so finding it again proves that the timer left the fill alone.
    static constexpr float kMarker[4] = {0.1f, 0.2f, 0.3f, 0.4f};

    // The timer's fields point to the slider and the image by the ids 1 and 2 given in the same
    // document; the image sits on a child object.
    void Load(const json& keys, float max) {
        json objects = json::array({
            {{"name", "Timer"},
             {"rect", true},
             {"components",
              {{{"type", "engine.ui.Slider"}, {"id", 1}, {"fields", {{"maxValue", max}}}},
               {{"type", "TimerSlider"}, {"fields", {{"_slider", {{"ref", 1}}}, {"_imgFill", {{"ref", 2}}}, {"_colorGradianPerTimes", keys}}}}}},
             {"children",
              {{{"name", "Fill"},
                {"rect", true},
                {"components", {{{"type", "engine.ui.Image"}, {"id", 2}, {"fields", {{"color", kMarker}}}}}}}}}}});
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "timer");
        slider = engine::FindFirst<engine::ui::Slider>();
        fill = engine::FindFirst<engine::ui::Image>();
        timer = engine::FindFirst<TimerSlider>();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(slider && fill && timer);
        // The timer builds its gradient when it starts, so a frame has to pass before a test reads
        // it.
        Frame();
    }
    engine::Color ColourAt(float value) {
        slider->SetValue(value);
        // The colour is set in the timer's Update, so a new slider value shows only after a frame.
        Frame();
        return fill->GetColor();
    }
    static json Key(engine::Color c, float time) { return {{"_color", {c.r, c.g, c.b, c.a}}, {"_time", time}}; }

    engine::ui::Slider* slider = nullptr;
    engine::ui::Image* fill = nullptr;
    TimerSlider* timer = nullptr;
};

TEST_F(TimerSliderTest, TheFillTakesTheGradientAtTheShareOfTimeLeft) {
    // Green has an alpha of 0.5 so that the test can tell whether alpha is blended along with the
    // colour.
    const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 0.5f);
    Load(json::array({Key(red, 0), Key(green, 1)}), 10);
    ASSERT_TRUE(timer->ColorGradient().has_value());
    EXPECT_EQ(ColourAt(10), green) << "the whole time left";
    EXPECT_EQ(ColourAt(0), red);
    // The share is 5 / 10 = 0.5, halfway between the keys: red falls from 1 to 0.5, green rises
    // from 0 to 0.5, and alpha is (1 + 0.5) / 2 = 0.75.
    const engine::Color half = ColourAt(5);
    EXPECT_NEAR(half.r, 0.5f, 1e-4);
    EXPECT_NEAR(half.g, 0.5f, 1e-4);
    EXPECT_NEAR(half.a, 0.75f, 1e-4) << "the key's alpha counts";
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(TimerSliderTest, ATimerWithoutAReplyTimeStandsAtTheGradientsStart) {
    const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    // With a maximum of 0 the timer uses a share of 0 instead of dividing 0 by 0, which would give
    // NaN.
    Load(json::array({Key(red, 0), Key(green, 1)}), 0);
    EXPECT_EQ(ColourAt(0), red);
}

TEST_F(TimerSliderTest, FewerThanTwoKeysLogTheErrorAndLeaveTheFillAlone) {
    const struct {
        const char* name;
        json keys;
    } cases[] = {{"no key", json::array()}, {"one key", json::array({Key(engine::Color(1, 0, 0, 1), 0)})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the second cannot pass on the error logged by the first.
        Logged().Clear();
        Load(c.keys, 10);
        EXPECT_TRUE(Logged().Contains(engine::LogLevel::Error, CustomPanelWaveform::kKeysMessage));
        EXPECT_EQ(std::string(CustomPanelWaveform::kKeysMessage), "Cần ít nhất 2 màu và thời gian tương ứng.");
        EXPECT_FALSE(timer->ColorGradient().has_value());
        EXPECT_EQ(ColourAt(4), engine::Color(kMarker[0], kMarker[1], kMarker[2], kMarker[3]));
        EXPECT_EQ(ColourAt(10), engine::Color(kMarker[0], kMarker[1], kMarker[2], kMarker[3]));
        // Both cases run in one world, and FindFirst in the next Load could otherwise return this
        // case's objects.
        engine::Object::DestroyNow(timer->Owner());
        Frame();
    }
}

}  // namespace
