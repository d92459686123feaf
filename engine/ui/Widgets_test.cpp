/*
 * Builds a toggle and sliders on a fresh canvas and checks their values, what they draw and which
 * change events they raise. Listeners append to a vector, so one comparison at the end covers the
 * number, order and content of the events, including the calls that must raise none.
 */
#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiWidgetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    void TapAt(Vector2 p) {
        Input::Tap(0, p);
        Frame();
        Frame();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiWidgetsTest, ToggleFlipsOnClickAndShowsItsMark) {
    SceneObject* go = MakeBox(canvas->GetTransform(), "Agree", {0, 0, 100, 100});
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    Image* mark = MakeImage(go->GetTransform(), "Check", {10, 10, 80, 80});
    toggle->SetGraphic(mark);
    std::vector<bool> seen;
    toggle->OnValueChanged().AddListener([&](bool on) { seen.push_back(on); });

    // The toggle starts out on, so the first tap turns it off and hides the mark.
    TapAt({50, 50});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FLOAT_EQ(mark->GetDrawState().GetAlpha(), 0);
    TapAt({50, 50});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(mark->GetDrawState().GetAlpha(), 1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    toggle->SetOnSilently(false);
    // The silent call has already made the value false, so this one changes nothing and the event
    // count stays at 2.
    toggle->SetOn(false);
    EXPECT_EQ(seen.size(), 2u);
    toggle->SetInteractable(false);
    TapAt({50, 50});
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(UiWidgetsTest, SliderClampsRoundsAndMovesItsFill) {
    SceneObject* go = MakeBox(canvas->GetTransform(), "Progress", {0, 0, 200, 20});
    auto* slider = go->AddComponent<Slider>();
    SceneObject* fill = MakeFull(go->GetTransform(), "Fill");
    slider->SetFillRect(RectOf(fill));
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    std::vector<float> seen;
    // The listener is added after the range is set, so the record holds just what the calls below
    // raise.
    slider->OnValueChanged().AddListener([&](float v) { seen.push_back(v); });

    slider->SetValue(25);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(RectOf(fill)->AnchorMax().x, 0.25f);
    // The value 25 in the range 0 to 100 is 0.25, and a quarter of the 200 wide slider is 50.
    EXPECT_FLOAT_EQ(RectOf(fill)->GetRect().width, 50);
    slider->SetValue(150);
    EXPECT_FLOAT_EQ(slider->GetValue(), 100);
    slider->SetValue(100);  // no change, no event
    slider->SetWholeNumbers(true);
    slider->SetValue(33.4f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 33);
    // The silent setter leaves no entry, so 10 is absent from the expected list.
    slider->SetValueSilently(10);
    EXPECT_EQ(seen, (std::vector<float>{25, 100, 33}));
}

TEST_F(UiWidgetsTest, PressingASliderSetsTheValueThere) {
    SceneObject* go = MakeBox(canvas->GetTransform(), "Volume", {0, 0, 200, 40});
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    // The press is at x = 150 of a 200 wide slider, and the default range makes that 0.75.
    TapAt({150, 20});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
}

}  // namespace
}  // namespace engine::ui
