#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestScene.h"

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
    GameObject* go = MakeBox(canvas->transform(), "Agree", {0, 0, 100, 100});
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    Image* mark = MakeImage(go->transform(), "Check", {10, 10, 80, 80});
    toggle->graphic(mark);
    std::vector<bool> seen;
    toggle->onValueChanged().AddListener([&](bool on) { seen.push_back(on); });

    TapAt({50, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(mark->canvasRenderer().GetAlpha(), 0);
    TapAt({50, 50});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(mark->canvasRenderer().GetAlpha(), 1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    toggle->SetIsOnWithoutNotify(false);
    toggle->isOn(false);
    EXPECT_EQ(seen.size(), 2u);
    toggle->interactable(false);
    TapAt({50, 50});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiWidgetsTest, SliderClampsRoundsAndMovesItsFill) {
    GameObject* go = MakeBox(canvas->transform(), "Progress", {0, 0, 200, 20});
    auto* slider = go->AddComponent<Slider>();
    GameObject* fill = MakeFull(go->transform(), "Fill");
    slider->fillRect(RectOf(fill));
    slider->minValue(0);
    slider->maxValue(100);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float v) { seen.push_back(v); });

    slider->value(25);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(RectOf(fill)->rect().width, 50);
    slider->value(150);
    EXPECT_FLOAT_EQ(slider->value(), 100);
    slider->value(100);  // no change, no event
    slider->wholeNumbers(true);
    slider->value(33.4f);
    EXPECT_FLOAT_EQ(slider->value(), 33);
    slider->SetValueWithoutNotify(10);
    EXPECT_EQ(seen, (std::vector<float>{25, 100, 33}));
}

TEST_F(UiWidgetsTest, PressingASliderSetsTheValueThere) {
    GameObject* go = MakeBox(canvas->transform(), "Volume", {0, 0, 200, 40});
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    TapAt({150, 20});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

}  // namespace
}  // namespace engine::ui
