#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/FontMetrics.h"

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
    Text* t = MakeText(canvas->GetTransform(), "Label", {0, 0, 500, 100}, "Hi there", 20);
    EXPECT_EQ(t->LineCount(), 1);
    EXPECT_EQ(t->CharacterCount(), 8);
    EXPECT_FLOAT_EQ(t->TextBounds().width / 2, 40);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 80);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 25);
}

TEST_F(UiTextTest, WrapsAtItsRectangleAndFollowsItsChanges) {
    Text* t = MakeText(canvas->GetTransform(), "Label", {0, 0, 100, 100}, "Hello world again", 20);
    // "Hello world" needs 110 and so does "world again", so at 100 each word gets its own line.
    EXPECT_EQ(t->LineCount(), 3);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 75);
    RectOf(t)->SetSize({120, 100});
    EXPECT_EQ(t->LineCount(), 2);  // "Hello world" fits in 110
    t->SetText("Hi");
    EXPECT_EQ(t->LineCount(), 1);
    t->SetFontSize(40);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 50);
}

TEST_F(UiTextTest, NewMetricsTakeEffectAtOnce) {
    Text* t = MakeText(canvas->GetTransform(), "Label", {0, 0, 100, 100}, "abcd", 20);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 40);
    FontMetrics m;
    m.advance = 1;
    FontMetrics::Set(m);
    // PreferredWidth() computes anew each time, while TextBounds() goes through the cached layout
    // and depends on the metrics version to notice the change. Both give 4 * 20 = 80, which still
    // fits on one line in 100.
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 80);
    EXPECT_FLOAT_EQ(t->TextBounds().width, 80);
}

TEST_F(UiTextTest, VerticalFitterTakesThePreferredHeight) {
    Text* t = MakeText(canvas->GetTransform(), "Chip", {0, 0, 100, 10}, "Hello world again", 20);
    auto* fitter = t->Owner()->AddComponent<FitToContent>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    // Called directly, so the new height can be checked before a frame has run.
    fitter->SetLayoutVertical();
    EXPECT_FLOAT_EQ(RectOf(t)->GetRect().height, 75);
    EXPECT_FLOAT_EQ(RectOf(t)->GetRect().width, 100);

    // The frame's layout pass keeps it fitted as the text changes.
    t->SetText("Hi");
    Frame();
    EXPECT_FLOAT_EQ(RectOf(t)->GetRect().height, 25);
}

TEST_F(UiTextTest, HorizontalFitterTakesTheUnwrappedWidth) {
    Text* t = MakeText(canvas->GetTransform(), "Tag", {0, 0, 10, 10}, "Hello world", 20);
    auto* fitter = t->Owner()->AddComponent<FitToContent>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    // The height has to be taken after the width: at the first width of 10 each letter would get
    // its own line, 10 * 25 = 250, but at 110 there is one line of 25.
    Frame();
    EXPECT_FLOAT_EQ(RectOf(t)->GetRect().width, 110);
    EXPECT_FLOAT_EQ(RectOf(t)->GetRect().height, 25);
}

}  // namespace
}  // namespace engine::ui
