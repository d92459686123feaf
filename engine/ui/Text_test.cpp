#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiTextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiTextTest, LayoutNumbersOfAOneLineText) {
    Text* t = MakeText(canvas->transform(), "Label", {0, 0, 500, 100}, "Hi there", 20);
    EXPECT_EQ(t->lineCount(), 1);
    EXPECT_EQ(t->characterCount(), 8);
    EXPECT_FLOAT_EQ(t->textBounds().width / 2, 40);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 80);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 25);
}

TEST_F(UiTextTest, WrapsAtItsRectangleAndFollowsItsChanges) {
    Text* t = MakeText(canvas->transform(), "Label", {0, 0, 100, 100}, "Hello world again", 20);
    EXPECT_EQ(t->lineCount(), 3);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 75);
    RectOf(t)->sizeDelta({120, 100});
    EXPECT_EQ(t->lineCount(), 2);  // "Hello world" fits in 110
    t->text("Hi");
    EXPECT_EQ(t->lineCount(), 1);
    t->fontSize(40);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 50);
}

TEST_F(UiTextTest, NewMetricsTakeEffectAtOnce) {
    Text* t = MakeText(canvas->transform(), "Label", {0, 0, 100, 100}, "abcd", 20);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 40);
    FontMetrics m;
    m.advance = 1;
    FontMetrics::Set(m);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 80);
    EXPECT_FLOAT_EQ(t->textBounds().width, 80);
}

TEST_F(UiTextTest, VerticalFitterTakesThePreferredHeight) {
    Text* t = MakeText(canvas->transform(), "Chip", {0, 0, 100, 10}, "Hello world again", 20);
    auto* fitter = t->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit(FitMode::PreferredSize);
    fitter->SetLayoutVertical();
    EXPECT_FLOAT_EQ(RectOf(t)->rect().height, 75);
    EXPECT_FLOAT_EQ(RectOf(t)->rect().width, 100);

    // The frame's layout pass keeps it fitted as the text changes.
    t->text("Hi");
    Frame();
    EXPECT_FLOAT_EQ(RectOf(t)->rect().height, 25);
}

TEST_F(UiTextTest, HorizontalFitterTakesTheUnwrappedWidth) {
    Text* t = MakeText(canvas->transform(), "Tag", {0, 0, 10, 10}, "Hello world", 20);
    auto* fitter = t->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit(FitMode::PreferredSize);
    fitter->verticalFit(FitMode::PreferredSize);
    Frame();
    EXPECT_FLOAT_EQ(RectOf(t)->rect().width, 110);
    EXPECT_FLOAT_EQ(RectOf(t)->rect().height, 25);
}

}  // namespace
}  // namespace engine::ui
