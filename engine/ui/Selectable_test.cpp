/*
 * Checks how a button's interactable flag, the group above it and touch input turn into a
 * selection state, and how that state reaches the screen as a tint, a swapped sprite or an
 * animation trigger. The fixture builds a canvas, a panel and a button, and gives the five states
 * five different colours, so the tint alone tells which state is showing. Flag and group changes
 * are checked with no frame in between, while touches are followed by Frame() before the state is
 * read.
 */
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiSelectableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        panel = MakeFull(canvas->transform(), "Panel");
        button = MakeButton(panel->transform(), "Button", {0, 0, 100, 100});
        ColorBlock colors;
        colors.normalColor = {1, 0, 0, 1};
        colors.highlightedColor = {0, 1, 0, 1};
        colors.pressedColor = {0, 0, 1, 1};
        colors.selectedColor = {1, 1, 0, 1};
        colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        button->colors(colors);
    }
    // Reads the colour on the canvas renderer, not the graphic's own colour, because that is where
    // the tint goes.
    Color Tint() const { return button->targetGraphic()->canvasRenderer().GetColor(); }

    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    Button* button = nullptr;
};

TEST_F(UiSelectableTest, ColourTintShowsNormalAndDisabledColours) {
    EXPECT_EQ(button->targetGraphic(), button->GetComponent<Image>());
    EXPECT_EQ(Tint(), (Color{1, 0, 0, 1}));
    button->interactable(false);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(Tint(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // The image's own colour is left alone; what is drawn is both together.
    EXPECT_EQ(button->targetGraphic()->color(), Color::White());
    EXPECT_EQ(button->targetGraphic()->drawnColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    button->interactable(true);
    EXPECT_EQ(Tint(), (Color{1, 0, 0, 1}));
}

TEST_F(UiSelectableTest, LockingGroupShowsTheDisabledColourAtOnce) {
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable(false);
    EXPECT_FALSE(button->IsInteractable());
    // The group locks the button from above without touching the button's own flag, so disabling
    // the group is enough to bring the normal tint back.
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(Tint(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    group->enabled(false);
    EXPECT_EQ(Tint(), (Color{1, 0, 0, 1}));
}

TEST_F(UiSelectableTest, ColourMultiplierScalesTheTint) {
    ColorBlock c = button->colors();
    c.colorMultiplier = 0.5f;
    button->colors(c);
    // Alpha is scaled along with the colour: {1, 0, 0, 1} times 0.5 is {0.5, 0, 0, 0.5}.
    EXPECT_EQ(Tint(), (Color{0.5f, 0, 0, 0.5f}));
}

TEST_F(UiSelectableTest, PressHighlightAndSelectionFollowTheFinger) {
    Input::TouchDown(0, {50, 50});
    Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(Tint(), (Color{0, 0, 1, 1}));
    Input::TouchUp(0);
    Frame();
    // After a tap the control stays selected until something else is pressed.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    EXPECT_EQ(Tint(), (Color{1, 1, 0, 1}));
    // This point lies outside the button, so the tap takes the selection away from it.
    Input::Tap(0, {800, 800});
    Frame();
    Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
}

TEST_F(UiSelectableTest, SpriteSwapAndAnimationTransitions) {
    auto disabled = ScriptableObject::CreateInstance<Sprite>();
    SpriteState s;
    s.disabledSprite = disabled.get();
    button->spriteState(s);
    button->transition(Transition::SpriteSwap);
    button->interactable(false);
    EXPECT_EQ(button->image()->activeSprite(), disabled.get());
    button->interactable(true);
    EXPECT_EQ(button->image()->activeSprite(), nullptr);

    // The button is interactable again here, so the next line is a real change of state.
    button->transition(Transition::Animation);
    button->interactable(false);
    EXPECT_EQ(button->lastAnimationTrigger(), "Disabled");
}

}  // namespace
}  // namespace engine::ui
