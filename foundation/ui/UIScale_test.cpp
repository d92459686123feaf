/*
 * Checks UIScale on a badge whose x scale is 0 hidden and 2 shown, over one second. The scene
 * gives the badge no scale of its own, so it stands at 1 until a tween touches it.
 */
#include "foundation/ui/UIScale.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

const char* kScene = R"({"objects": [
  {"name": "Badge", "rect": true,
   "components": [{"type": "UIScale", "fields": {"m_duration": 1, "_hidePos": [0, 0, 1], "_showPos": [2, 2, 1]}}]}
]})";

class UIScaleTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Documents::LoadScene(json::parse(kScene), *engine::World::Get().ActiveScene(), "badge");
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        scale = engine::SceneObject::Find("Badge")->GetComponent<UIScale>();
    }
    float X() const { return scale->GetTransform()->LocalScale().x; }

    UIScale* scale = nullptr;
};

TEST_F(UIScaleTest, ShowAndHideEachRunFromTheFarEnd) {
    scale->Show();
    Run(0.5f);
    EXPECT_NEAR(X(), 1, 0.05f);

    // Halfway in, a hide starts over from the shown scale.
    scale->Hide();
    Frame(0.1f);
    // A tenth of the way from 2 to 0 is 1.8. A hide starting from the halfway scale of 1 would
    // read 0.9.
    EXPECT_NEAR(X(), 1.8f, 0.05f);
    Run(1);
    EXPECT_EQ(X(), 0);

    scale->Show();
    Run(1.1f);
    EXPECT_EQ(X(), 2);
}

TEST_F(UIScaleTest, AnInactiveElementIgnoresShowAndHide) {
    scale->Owner()->SetActive(false);
    scale->Show();
    Run(1.1f);
    // Still the loaded scale; a show that ran would have reached 2.
    EXPECT_EQ(X(), 1);
}

}  // namespace
