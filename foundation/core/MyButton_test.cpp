/*
 * Builds a UI object with a button and one child icon, then checks through that icon's colour when
 * SetInteractable repaints and when it only switches the flag.
 */
#include "foundation/core/MyButton.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

class MyButtonTest : public engine::EngineTest {
protected:
    // Reset is a design-time hook: the editor runs it on a component it adds.
    MyButton* Make(engine::ui::Transition transition) {
        auto go = engine::SceneObject::CreateUI("Booster");
        auto* button = go->AddComponent<engine::ui::Button>();
        button->SetTransition(transition);
        // The icon has to exist before RunReset, because Reset collects the images present at that
        // moment; one added later would not be painted.
        icon = engine::SceneObject::CreateUI("Icon", go->GetTransform())->AddComponent<engine::ui::Image>();
        auto* my = go->AddComponent<MyButton>();
        engine::World::Get().RunReset(my);
        return my;
    }
    engine::ui::Image* icon = nullptr;
};

TEST_F(MyButtonTest, ColourTintImagesFollowTheInteractableState) {
    MyButton* b = Make(engine::ui::Transition::ColorTint);
    // Default state colours serve as the expected ones, since Make leaves the button's own colours
    // untouched.
    engine::ui::StateColors colors;
    b->SetInteractable(false);
    EXPECT_FALSE(b->Interactable());
    EXPECT_EQ(icon->GetColor(), colors.disabledColor);
    b->SetInteractable(true);
    EXPECT_EQ(icon->GetColor(), colors.normalColor);
}

TEST_F(MyButtonTest, OtherTransitionsOnlySwitchTheFlag) {
    MyButton* b = Make(engine::ui::Transition::SpriteSwap);
    // Painted after Reset as a marker: it must survive the call.
    icon->SetColor(engine::Color::Red());
    b->SetInteractable(false);
    EXPECT_FALSE(b->Interactable());
    EXPECT_EQ(icon->GetColor(), engine::Color::Red());
}

}  // namespace
