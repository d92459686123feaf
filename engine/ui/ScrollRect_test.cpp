/*
 * Exercises vertical scrolling of a 1000 high list in a 400 high view, which leaves 600 to scroll.
 * The fixture builds the scene and records the vertical part of each change event, so tests can
 * check both where the content went and how often listeners were told.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiScrollRectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        GameObject* view = MakeBox(canvas->transform(), "Chat", {100, 100, 400, 400});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        // A list that hangs from the top of the view and grows downwards.
        GameObject* content = GameObject::CreateUI("Content", view->transform()).Get();
        rect = RectOf(content);
        // Anchored across the view's top edge with the pivot on its own top edge, the content
        // starts aligned with the view's top, and a change of height moves only its bottom.
        rect->anchorMin({0, 1});
        rect->anchorMax({1, 1});
        rect->pivot({0.5f, 1});
        rect->sizeDelta({0, 1000});
        scroll->content(rect);
        scroll->onValueChanged().AddListener([this](Vector2 v) { seen.push_back(v.y); });
    }
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* rect = nullptr;
    std::vector<float> seen;
};

TEST_F(UiScrollRectTest, VerticalPositionIsOneAtTheTopAndZeroAtTheBottom) {
    // The content's bottom starts 600 below the view's, so the position is 600 / 600.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 600);  // the content's bottom at the view's bottom
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);
    scroll->verticalNormalizedPosition(0.25f);
    // A quarter of the 600 stays hidden below, so the content is raised by 600 - 150 = 450.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 450);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0, 1e-5);
    EXPECT_NEAR(seen[1], 0.25f, 1e-5);
}

TEST_F(UiScrollRectTest, GrowingContentKeepsTheTopInView) {
    // Already at the top, so this moves nothing.
    scroll->verticalNormalizedPosition(1);
    rect->sizeDelta({0, 1600});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->verticalNormalizedPosition(0);
    // 1600 - 400 leaves 1200 to scroll.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 1200);
}

TEST_F(UiScrollRectTest, ContentSmallerThanTheViewStaysAtItsPivotSide) {
    rect->sizeDelta({0, 150});
    scroll->verticalNormalizedPosition(0);
    // The 150 high content is treated as 400 high from its top, so there is no distance to move
    // and no event.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(UiScrollRectTest, WithoutContentItReadsZeroAndIgnoresMoves) {
    // Extents fails without a content, so the setter returns early and the getter gives 0.
    scroll->content(nullptr);
    scroll->verticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace engine::ui
