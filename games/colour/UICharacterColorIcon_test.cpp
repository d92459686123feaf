/*
 * Runs the icon and an answer picture in a small scene built from JSON, and detects a pulse by
 * sampling the image's alpha over several frames. Each test decides when the watched view or the
 * answer becomes active, since both start switched off. Together they check sprite clamping, the
 * waiting and immediate branches of CheckFocus, and the end of the wait on disable.
 */
#include "games/colour/UICharacterColorIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "games/colour/AnswerColorAnim.h"

namespace {

using nlohmann::json;

// The icon and an answer picture, with the loading view the icon watches.
class UICharacterColorIconTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sprites load before the scene because the icon's _sprites entries refer to them by
        // name.
        engine::Documents::LoadAssets({{"a", {{"type", "engine.ui.Sprite"}, {"name", "First"}}},
                                       {"b", {{"type", "engine.ui.Sprite"}, {"name", "Second"}}}});
        // The ids join the parts: the icon draws through image 2 and watches object 3, and the
        // answer animates image 4. The tint of 0.5, 0.6, 0.7 differs from white so that a pulse
        // that lost the colour would be noticed.
        json objects = json::array(
            {{{"name", "Icon"},
              {"components",
               {{{"type", "engine.ui.Image"}, {"id", 2}, {"fields", {{"color", {0.5, 0.6, 0.7, 1}}}}},
                {{"type", "UICharacterColorIcon"},
                 {"fields",
                  {{"_image", {{"ref", 2}}},
                   {"_sprites", {{{"asset", "First"}}, {{"asset", "Second"}}}},
                   {"_loadingObject", {{"ref", 3}}}}}}}}},
             {{"name", "Loading"}, {"id", 3}, {"active", false}},
             {{"name", "Answer"},
              {"active", false},
              {"components",
               {{{"type", "engine.ui.Image"}, {"id", 4}},
                {{"type", "AnswerColorAnim"}, {"fields", {{"_image", {{"ref", 4}}}, {"_playOnEnable", true}}}}}}}});
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "icon");
        for (auto* root : engine::World::Get().ActiveScene()->Roots()) {
            if (root->GetName() == "Icon") icon = root;
            if (root->GetName() == "Loading") loading = root;
            if (root->GetName() == "Answer") answer = root;
        }
        Frame();
    }
    static float Alpha(engine::SceneObject* go) { return go->GetComponent<engine::ui::Image>()->GetColor().a; }
    // Whether the pulse is running: it blinks the picture within its first 0.2 s.
    bool Pulses(engine::SceneObject* go) {
        // The blink falls and rises again, so one reading could miss it; the lowest of fifteen
        // frames can't rise back. An image that stays opaque leaves this at 1 and counts as not
        // pulsing.
        float lowest = 1;
        for (int i = 0; i < 15; ++i) {
            Frame();
            lowest = std::min(lowest, Alpha(go));
        }
        return lowest < 0.5f;
    }
    engine::SceneObject* icon = nullptr;
    engine::SceneObject* loading = nullptr;
    engine::SceneObject* answer = nullptr;
};

TEST_F(UICharacterColorIconTest, TheIconShowsTheLevelsPictureClampedToThePicturesThereAre) {
    auto* component = icon->GetComponent<UICharacterColorIcon>();
    auto* image = icon->GetComponent<engine::ui::Image>();
    // Levels 0 and 1 pick their own sprites, while 5 is clamped down to 1 and -2 up to 0.
    for (auto [level, sprite] : {std::pair{0, "First"}, std::pair{1, "Second"}, std::pair{5, "Second"}, std::pair{-2, "First"}}) {
        component->SetIcon(level);
        EXPECT_EQ(image->GetSprite()->GetName(), sprite) << level;
    }
}

TEST_F(UICharacterColorIconTest, TheIconPulsesOnceTheWatchedViewShowsAndEndsInItsOwnLook) {
    auto* component = icon->GetComponent<UICharacterColorIcon>();
    component->LoadLevel(0);
    // These frames also leave the routine waiting, so the pulse seen next comes from WaitFocus and
    // not from the immediate branch.
    EXPECT_FALSE(Pulses(icon)) << "the watched view is hidden";
    loading->SetActive(true);
    EXPECT_TRUE(Pulses(icon));
    // Two seconds let the pulse run out before the resting alpha, tint and scale are read.
    Run(2);
    EXPECT_FLOAT_EQ(Alpha(icon), 1.0f);
    EXPECT_FLOAT_EQ(icon->GetComponent<engine::ui::Image>()->GetColor().b, 0.7f) << "the colour is kept";
    EXPECT_EQ(icon->GetTransform()->LocalScale(), engine::Vector3::One());

    // Shown already: at once.
    component->LoadLevel(1);
    EXPECT_TRUE(Pulses(icon));
}

TEST_F(UICharacterColorIconTest, ADisabledIconStopsWaitingForTheView) {
    auto* component = icon->GetComponent<UICharacterColorIcon>();
    component->LoadLevel(0);
    // Only the component is disabled, so the image stays readable; OnDisable must have stopped the
    // wait for the view's later showing to have no effect.
    component->SetEnabled(false);
    loading->SetActive(true);
    EXPECT_FALSE(Pulses(icon));
}

TEST_F(UICharacterColorIconTest, AnAnswerPicturePulsesWhenSwitchedOn) {
    answer->SetActive(true);
    EXPECT_TRUE(Pulses(answer));
}

}  // namespace
