/*
 * Drives a button through its states and checks both the state and how it shows: the colour on the
 * target graphic's draw state, the image's active sprite or the name of the last trigger. The
 * fixture puts the button in a panel on a canvas and gives each state its own colour, so a check
 * of the tint also tells which state was applied. The finger test goes through Input and runs
 * frames before it checks; the others call setters and expect the result at once.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiSelectableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        panel = MakeFull(canvas->GetTransform(), "Panel");
        button = MakeButton(panel->GetTransform(), "Button", {0, 0, 100, 100});
        StateColors colors;
        colors.normalColor = {1, 0, 0, 1};
        colors.highlightedColor = {0, 1, 0, 1};
        colors.pressedColor = {0, 0, 1, 1};
        colors.selectedColor = {1, 1, 0, 1};
        colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        button->SetStateColors(colors);
    }
    Color Tint() const { return button->TargetGraphic()->GetDrawState().GetColor(); }

    Canvas* canvas = nullptr;
    SceneObject* panel = nullptr;
    Button* button = nullptr;
};

TEST_F(UiSelectableTest, ColourTintShowsNormalAndDisabledColours) {
    EXPECT_EQ(button->TargetGraphic(), button->GetComponent<Image>());
    EXPECT_EQ(Tint(), (Color{1, 0, 0, 1}));
    // No frame runs between the setter and the checks, so the new look must be applied inside the
    // call.
    button->SetInteractable(false);
    EXPECT_EQ(button->GetState(), WidgetState::Disabled);
    EXPECT_EQ(Tint(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // The image's own colour is left alone; what is drawn is both together.
    EXPECT_EQ(button->TargetGraphic()->GetColor(), Color::White());
    EXPECT_EQ(button->TargetGraphic()->DrawnColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    button->SetInteractable(true);
    EXPECT_EQ(Tint(), (Color{1, 0, 0, 1}));
}

TEST_F(UiSelectableTest, LockingGroupShowsTheDisabledColourAtOnce) {
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(Tint(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // A disabled group no longer counts, although its own interactable flag is still false.
    group->SetEnabled(false);
    EXPECT_EQ(Tint(), (Color{1, 0, 0, 1}));
}

TEST_F(UiSelectableTest, ColourMultiplierScalesTheTint) {
    StateColors c = button->GetStateColors();
    c.colorMultiplier = 0.5f;
    button->SetStateColors(c);
    // The multiplier scales alpha along with the colour: {1, 0, 0, 1} times 0.5 gives {0.5, 0, 0,
    // 0.5}.
    EXPECT_EQ(Tint(), (Color{0.5f, 0, 0, 0.5f}));
}

TEST_F(UiSelectableTest, PressHighlightAndSelectionFollowTheFinger) {
    Input::TouchDown(0, {50, 50});
    Frame();
    EXPECT_EQ(button->GetState(), WidgetState::Pressed);
    EXPECT_EQ(Tint(), (Color{0, 0, 1, 1}));
    Input::TouchUp(0);
    Frame();
    // After a tap the control stays selected until something else is pressed.
    EXPECT_EQ(button->GetState(), WidgetState::Selected);
    EXPECT_EQ(Tint(), (Color{1, 1, 0, 1}));
    // This point lies outside the 100 by 100 button, so the tap takes the selection away from it.
    Input::Tap(0, {800, 800});
    Frame();
    Frame();
    EXPECT_EQ(button->GetState(), WidgetState::Normal);
}

TEST_F(UiSelectableTest, SpriteSwapAndAnimationTransitions) {
    auto disabled = DataAsset::Make<Sprite>();
    StateSprites s;
    s.disabledSprite = disabled.get();
    button->SetStateSprites(s);
    button->SetTransition(Transition::SpriteSwap);
    button->SetInteractable(false);
    EXPECT_EQ(button->GetImage()->ActiveSprite(), disabled.get());
    button->SetInteractable(true);
    // No sprite was given for the normal state, so leaving Disabled must clear the swapped one.
    EXPECT_EQ(button->GetImage()->ActiveSprite(), nullptr);

    button->SetTransition(Transition::Animation);
    button->SetInteractable(false);
    // The test sets no trigger names, so this one is the default.
    EXPECT_EQ(button->LastTrigger(), "Disabled");
}

}  // namespace
}  // namespace engine::ui
