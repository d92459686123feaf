/*
 * Checks that a spawner sitting beside a canvas makes the rating pop-up from a packed template.
 * Load registers the template and builds a one-object scene; a test then calls CallRatePopup and
 * looks for the result through the RateManager singleton. With the template field left out, the
 * expected outcome is one logged warning and no instance.
 */
#include "services/rating/KXRate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/object/PackedResources.h"
#include "services/rating/testkit/RatePopupTest.h"

namespace {

// The shipped pop-up as a template, and a spawner with a canvas of its own.
class KXRateTest : public RatePopupTest {
protected:
    void Load(bool withTemplate) {
        engine::PackedResources::Add("RatePopupTemplate", {{"objects", nlohmann::json::array({ShippedPopup()})}});
        nlohmann::json fields = {{"_canvas", {{"ref", 1}}}};
        if (withTemplate) fields["_ratePopupTemplate"] = {{"template", "RatePopupTemplate"}};
        // The canvas carries id 1, which is what the "_canvas" reference of the spawner on the
        // same object resolves to.
        engine::Documents::LoadScene(
            {{"objects", nlohmann::json::array({{{"name", "Hud"}, {"rect", true},
                                                 {"components", nlohmann::json::array({{{"type", "engine.ui.Canvas"}, {"id", 1}},
                                                                                       {{"type", "KXRate"}, {"fields", fields}}})}}})}},
            *engine::World::Get().ActiveScene(), "hud");
        Frame();
        hud = engine::SceneObject::Find("Hud");
    }
    void TearDown() override {
        // PackedResources is reached through static calls, so the template added by Load would
        // outlast the fixture if it were not cleared here.
        engine::PackedResources::Clear();
        RatePopupTest::TearDown();
    }
    engine::SceneObject* hud = nullptr;
};

TEST_F(KXRateTest, CallRatePopupMakesThePopupUnderTheCanvasAndShowsIt) {
    Load(true);
    hud->GetComponent<KXRate>()->CallRatePopup();
    KX::Rate::RateManager* made = KX::Rate::RateManager::I();
    ASSERT_NE(made, nullptr);
    // The new pop-up has to hang under the canvas given in the field, not at the scene's root.
    EXPECT_EQ(made->GetTransform()->Parent(), hud->GetTransform());
    EXPECT_TRUE(made->IsShow());
    EXPECT_TRUE(made->GetComponent<engine::ui::Canvas>()->Enabled());
}

TEST_F(KXRateTest, WithoutATemplateItWarnsAndMakesNothing) {
    Load(false);
    hud->GetComponent<KXRate>()->CallRatePopup();
    EXPECT_EQ(KX::Rate::RateManager::I(), nullptr);
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"KXRate: the rating pop-up's template or its canvas is not set"});
}

}  // namespace
