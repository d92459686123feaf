#include "foundation/core/MyButton.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

class MyButtonTest : public engine::EngineTest {
protected:
    // Reset is a design-time hook: the editor runs it on a component it adds.
    MyButton* Make(engine::ui::Transition transition) {
        auto go = engine::GameObject::CreateUI("Booster");
        auto* button = go->AddComponent<engine::ui::Button>();
        button->transition(transition);
        icon = engine::GameObject::CreateUI("Icon", go->transform())->AddComponent<engine::ui::Image>();
        auto* my = go->AddComponent<MyButton>();
        engine::World::Get().RunReset(my);
        return my;
    }
    engine::ui::Image* icon = nullptr;
};

TEST_F(MyButtonTest, ColourTintImagesFollowTheInteractableState) {
    MyButton* b = Make(engine::ui::Transition::ColorTint);
    engine::ui::ColorBlock colors;
    b->SetInteractable(false);
    EXPECT_FALSE(b->Interactable());
    EXPECT_EQ(icon->color(), colors.disabledColor);
    b->SetInteractable(true);
    EXPECT_EQ(icon->color(), colors.normalColor);
}

TEST_F(MyButtonTest, OtherTransitionsOnlySwitchTheFlag) {
    MyButton* b = Make(engine::ui::Transition::SpriteSwap);
    icon->color(engine::Color::Red());
    b->SetInteractable(false);
    EXPECT_FALSE(b->Interactable());
    EXPECT_EQ(icon->color(), engine::Color::Red());
}

}  // namespace
