/*
 * Covers the vertical axis of ScrollView with a list of 1000 in a view of 400, from the top to the
 * bottom and with the content resized or removed. Each test starts from the fixture's scene with
 * the list at the top and no events recorded, as the listener is added last in the setup.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/RectClip.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiScrollRectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        SceneObject* view = MakeBox(canvas->GetTransform(), "Chat", {100, 100, 400, 400});
        view->AddComponent<RectClip>();
        scroll = view->AddComponent<ScrollView>();
        // A list that hangs from the top of the view and grows downwards.
        SceneObject* content = SceneObject::CreateUI("Content", view->GetTransform()).Get();
        rect = RectOf(content);
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        // The pivot on the top edge makes the list grow downwards and also decides where a short
        // list rests.
        rect->SetPivot({0.5f, 1});
        rect->SetSize({0, 1000});
        scroll->SetContent(rect);
        // Only the vertical part is kept. The listener captures the fixture, so it must not be
        // called once the fixture is gone.
        scroll->OnValueChanged().AddListener([this](Vector2 v) { seen.push_back(v.y); });
    }
    Canvas* canvas = nullptr;
    ScrollView* scroll = nullptr;
    AnchoredTransform* rect = nullptr;
    std::vector<float> seen;
};

TEST_F(UiScrollRectTest, VerticalPositionIsOneAtTheTopAndZeroAtTheBottom) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rect->AnchorOffset().y, 600);  // the content's bottom at the view's bottom
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // The position counts from the bottom: 0.25 * 600 = 150 stays below the view, so the offset is
    // 600 - 150 = 450.
    EXPECT_FLOAT_EQ(rect->AnchorOffset().y, 450);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5);
    // One event for each of the two moves; reading the position raises none.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0, 1e-5);
    EXPECT_NEAR(seen[1], 0.25f, 1e-5);
}

TEST_F(UiScrollRectTest, GrowingContentKeepsTheTopInView) {
    scroll->SetVerticalNormalizedPosition(1);
    rect->SetSize({0, 1600});
    // The hidden length grows from 600 to 1200, and so does the part below the view, so the ratio
    // stays 1.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rect->AnchorOffset().y, 1200);
}

TEST_F(UiScrollRectTest, ContentSmallerThanTheViewStaysAtItsPivotSide) {
    rect->SetSize({0, 150});
    // The short list counts as filling the view, which leaves a shift of zero; the setter returns
    // before it reaches the event.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rect->AnchorOffset().y, 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(UiScrollRectTest, WithoutContentItReadsZeroAndIgnoresMoves) {
    scroll->SetContent(nullptr);
    // Must return quietly: with no content there is nothing to measure or move.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace engine::ui
