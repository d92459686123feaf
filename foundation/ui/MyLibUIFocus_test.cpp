/*
 * Checks the focus answer against a canvas with two images side by side, one put on the layer the
 * code looks for and one left as made. Each step places the pointer, then compares the raw hit
 * list with the focus answer, so a hit on the wrong layer is told apart from no hit.
 */
#include "foundation/ui/MyLibUIFocus.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/Input.h"

namespace {

using namespace engine::ui::testing;

class UIFocusTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = MakeCanvas();
        onUiLayer = MakeImage(canvas->GetTransform(), "Button", {0, 0, 100, 100})->Owner();
        // This index has to be the one the name "UI" resolves to, or the first focus check fails.
        onUiLayer->SetLayer(5);
        MakeImage(canvas->GetTransform(), "Decor", {200, 0, 100, 100});
        Frame();
    }
    static void PointAt(engine::Vector2 p) {
        engine::ui::Input::MouseMove(p);
        engine::ui::Input::BeginFrame();
    }
    engine::SceneObject* onUiLayer = nullptr;
};

TEST_F(UIFocusTest, OnlyObjectsOnTheUiLayerCountAsFocus) {
    // An x of 50 falls within Button's 0 to 100, 250 within Decor's 200 to 300, and 500 beyond
    // both.
    PointAt({50, 50});
    auto hits = MyLib::UIFocus::GetEventSystemRaycastResults();
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object, onUiLayer);
    EXPECT_TRUE(MyLib::UIFocus::CheckFocus());

    PointAt({250, 50});  // an element, but not on the UI layer
    EXPECT_FALSE(MyLib::UIFocus::GetEventSystemRaycastResults().empty());
    EXPECT_FALSE(MyLib::UIFocus::CheckFocus());

    PointAt({500, 500});  // nothing there
    EXPECT_TRUE(MyLib::UIFocus::GetEventSystemRaycastResults().empty());
    EXPECT_FALSE(MyLib::UIFocus::CheckFocus());
}

}  // namespace
