/*
 * Follows the curtain through its life on simulated time, once with an image during a scene change
 * and once with no canvas or image.
 */
#include "foundation/scenes/MyLibCanvasTransition.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/scene/SceneLoading.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Image.h"

namespace {

class CanvasTransitionTest : public engine::EngineTest {};

TEST_F(CanvasTransitionTest, TheCurtainFadesInHoldsFadesOutAndGoesAfterOneAndAHalfSeconds) {
    // The build list is shared by the whole process, so it is emptied here and again at the end to
    // leave no entry to other tests.
    engine::BuildList::Clear();
    engine::BuildList::Add("Next", [](engine::Scene&) {});
    auto go = engine::SceneObject::CreateUI("Curtain");
    go->AddComponent<engine::ui::Canvas>();
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetColor(engine::Color(0, 0, 0, 0));
    go->AddComponent<MyLib::CanvasTransition>();

    // It survives a scene change under way.
    engine::SceneLoading::LoadScene("Next");
    // The checks fall at 0.25 seconds (half faded in), 0.55 and 1.0 (held opaque), 1.25 (half
    // faded out) and 1.55 (gone).
    Run(0.25);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.05f);
    Run(0.3);
    EXPECT_EQ(image->GetColor().a, 1.0f);
    Run(0.45);
    EXPECT_EQ(image->GetColor().a, 1.0f);
    Run(0.25);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.1f);
    EXPECT_TRUE(go);
    Run(0.3);
    EXPECT_FALSE(go);
    engine::BuildList::Clear();
}

TEST_F(CanvasTransitionTest, ACurtainWithoutAnImageStillGoes) {
    auto go = engine::SceneObject::CreateUI("Bare");
    go->AddComponent<MyLib::CanvasTransition>();
    // Slightly longer than the full 1.5 seconds.
    Run(1.6);
    EXPECT_FALSE(go);
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace
