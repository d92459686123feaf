/*
 * Loads a canvas with one button, sends touches and mouse moves through the engine's input and
 * reads the resulting scale after a stretch of run time. The game's time scale is zero in these
 * tests, so a tween on game time would not move at all. With the default fields a full change
 * takes 0.1 s, which is why most tests wait 0.2 s.
 */
#include "services/rating/ButtonScale.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"

namespace {

using nlohmann::json;

// A button of 200 x 100 at the lower left of the screen, its scale component's fields as given.
class ButtonScaleTest : public engine::EngineTest {
protected:
    // The button covers x 100 to 300 and y 100 to 200, so this point is its centre and kOutside
    // lies beyond it on both axes.
    static constexpr engine::Vector2 kInside{200, 150};
    static constexpr engine::Vector2 kOutside{700, 900};

    void Load(json scaleFields) {
        json button = {{"name", "Button"}, {"rect", true},
                       {"transform", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}},
                                      {"anchorOffset", {100, 100, 0}}, {"size", {200, 100}}}},
                       {"components", json::array({{{"type", "engine.ui.Image"}}, {{"type", "engine.ui.Button"}},
                                                   {{"type", "KX.Rate.ButtonScale"}, {"fields", scaleFields}}})},
                       {"children", json::array({{{"name", "Icon"}, {"id", 7}, {"rect", true}}})}};
        json canvas = {{"name", "Canvas"}, {"rect", true},
                       {"components", json::array({{{"type", "engine.ui.Canvas"}}, {{"type", "engine.ui.HitTester"}}})},
                       {"children", json::array({button})}};
        engine::Documents::LoadScene({{"objects", json::array({canvas})}}, *engine::World::Get().ActiveScene(), "button");
        Frame();
        object = engine::SceneObject::Find("Button");
        ASSERT_NE(object, nullptr);
        // Real time only: the scaling must not wait for the game.
        engine::Time::SetScale(0);
    }
    float Scale(const char* name = "Button") const {
        return engine::SceneObject::Find(name)->GetTransform()->LocalScale().x;
    }

    engine::SceneObject* object = nullptr;
};

TEST_F(ButtonScaleTest, CreationSetsTheRestingScaleOnAllAxes) {
    // A resting scale other than 1 tells the value set at creation from a transform's usual
    // default.
    Load({{"_scaleValue", {0.9, 1.2}}});
    EXPECT_EQ(object->GetTransform()->LocalScale(), (engine::Vector3{0.9f, 0.9f, 0.9f}));
}

TEST_F(ButtonScaleTest, PressGrowsReleaseShrinksAndSlidingOffAndBackFollowsTheFinger) {
    Load(json::object());
    engine::ui::Input::TouchDown(0, kInside);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);

    // The finger is still down here, so the shrinking comes from leaving the button and not from a
    // release.
    engine::ui::Input::TouchMove(0, kOutside);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    engine::ui::Input::TouchMove(0, kInside);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);

    engine::ui::Input::TouchUp(0, kInside);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonScaleTest, WithoutAPressComingAndGoingChangesNothing) {
    Load(json::object());
    // A mouse can enter without pressing, which reaches OnEntered while _isDown is false.
    engine::ui::Input::MouseMove(kInside);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    engine::ui::Input::MouseMove(kOutside);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonScaleTest, TheTweenLastsTheDistanceOverTheSpeed) {
    // The distance of 0.1 at speed 0.5 takes 0.2 s: after 0.15 s the scale is still between the
    // two sizes, after 0.25 s it has arrived.
    Load({{"_scaleSpeed", 0.5}});
    engine::ui::Input::TouchDown(0, kInside);
    Run(0.15);
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_LT(Scale(), 1.1f);
    Run(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

TEST_F(ButtonScaleTest, AnotherTargetScalesInsteadAndTheClickStillReachesTheButton) {
    // Reference 7 is the Icon child, so the pressed object and the scaled one differ.
    Load({{"_tfTarget", {{"ref", 7}}}});
    int clicks = 0;
    object->GetComponent<engine::ui::Button>()->OnClick().AddListener([&] { ++clicks; });
    engine::ui::Input::TouchDown(0, kInside);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale("Icon"), 1.1f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    engine::ui::Input::TouchUp(0, kInside);
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale("Icon"), 1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonScaleTest, DestroyingItStopsItsTween) {
    Load(json::object());
    engine::ui::Input::TouchDown(0, kInside);
    Run(0.05);
    // Just the component is destroyed. The button's transform lives on, so a tween left running
    // would still have something to scale, and the value read below would change.
    engine::Object::Destroy(object->GetComponent<KX::Rate::ButtonScale>());
    Frame();
    const float midway = Scale();
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), midway);
}

}  // namespace
