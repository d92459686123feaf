/*
 * Runs a fade on a backdrop loaded from JSON and samples the image's colour along the way. One
 * test covers a show, a hide and a second show; the other takes the image away first.
 */
#include "foundation/ui/UIFade.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

// A backdrop that fades in from transparent black to half-transparent white over one second.
const char* kScene = R"({"objects": [
  {"name": "Backdrop", "rect": true,
   "components": [{"type": "engine.ui.Image", "fields": {"color": [1, 0, 0, 1]}},
                  {"type": "UIFade", "fields": {"m_duration": 1, "_hideValue": [0, 0, 0, 0], "_showValue": [1, 1, 1, 0.5]}}]}
]})";

class UIFadeTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Documents::LoadScene(json::parse(kScene), *engine::World::Get().ActiveScene(), "backdrop");
        // Anything logged during the load fails the set-up here, before a test can run on a faulty
        // scene.
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        image = engine::SceneObject::Find("Backdrop")->GetComponent<engine::ui::Image>();
        fade = image->GetComponent<UIFade>();
    }

    engine::ui::Image* image = nullptr;
    UIFade* fade = nullptr;
};

TEST_F(UIFadeTest, EveryShowFadesFromTheHiddenColourAndHideLeavesTheShownOne) {
    fade->Show();
    Frame(0.1f);
    EXPECT_NEAR(image->GetColor().g, 0.1f, 0.02f);  // from the hidden colour, not from the red it had
    Run(1);
    EXPECT_EQ(image->GetColor(), engine::Color(1, 1, 1, 0.5f));

    fade->Hide();
    // A full second passes, the length of a fade, to show that no tween was started by the hide.
    Run(1);
    EXPECT_EQ(image->GetColor(), engine::Color(1, 1, 1, 0.5f));

    // Again after the first fade finished.
    fade->Show();
    Frame(0.1f);
    // A tenth of the linear fade from alpha 0 to 0.5 gives 0.05; a fade starting from the shown
    // colour would stay at 0.5.
    EXPECT_NEAR(image->GetColor().a, 0.05f, 0.02f);
    Run(1);
    EXPECT_EQ(image->GetColor(), engine::Color(1, 1, 1, 0.5f));
}

TEST_F(UIFadeTest, AnElementWithoutAnImageDoesNothing) {
    // The element may hold a reference from its creation, so the image is removed after loading.
    engine::Object::DestroyNow(image);
    fade->Show();
    Run(1.1f);
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace
