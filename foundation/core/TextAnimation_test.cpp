/*
 * Runs the component on a text object built from a document, with an interval of half a second.
 * Tests blank or replace the text by hand where they need to see whether the component writes to
 * it again.
 */
#include "foundation/core/TextAnimation.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class TextAnimationTest : public engine::EngineTest {
protected:
    // Loading also enables the component, so with a filled list the first text already shows when
    // this returns.
    void Build(json contents) {
        scenedoc::Load(json::array(
            {{{"name", "Dots"},
              {"rect", true},
              {"components", json::array({{{"type", "engine.ui.Text"}},
                                          {{"type", "TextAnimation"},
                                           {"fields", {{"_contents", contents}, {"_timeInterval", 0.5}}}}})}}}));
        text = engine::FindFirst<engine::ui::Text>();
        animation = engine::FindFirst<TextAnimation>();
    }
    // The text after each half-second step.
    std::vector<std::string> Steps(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            Run(0.5);
            out.push_back(text->GetText());
        }
        return out;
    }
    engine::ui::Text* text = nullptr;
    TextAnimation* animation = nullptr;
};

TEST_F(TextAnimationTest, CyclesThroughTheTextsOnePerInterval) {
    Build({".", "..", "..."});
    EXPECT_EQ(text->GetText(), ".") << "the first shows on enabling";
    // The first text was shown before the first step, so four steps begin at the second one and
    // wrap round after the third.
    EXPECT_EQ(Steps(4), (std::vector<std::string>{"..", "...", ".", ".."}));
}

TEST_F(TextAnimationTest, AfterADisableTheCycleGoesOnWhereItStopped) {
    Build({"a", "b", "c"});
    Steps(1);  // "b" shows
    animation->SetEnabled(false);
    text->SetText("");
    Run(2.0);
    EXPECT_EQ(text->GetText(), "") << "no step while disabled";
    // The index had moved past "b" before the disable, so "c" appears at once, without waiting for
    // an interval.
    animation->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "c");
}

TEST_F(TextAnimationTest, ASingleTextIsShownAgainAfterEachInterval) {
    Build({"wait"});
    text->SetText("");
    Run(0.5);
    EXPECT_EQ(text->GetText(), "wait");
    text->SetText("");
    Run(0.5);
    EXPECT_EQ(text->GetText(), "wait");
}

TEST_F(TextAnimationTest, NoTextsWarnAndLeaveTheTextAlone) {
    // The empty list is found on enabling: the warning is logged and no routine starts.
    Build(json::array());
    text->SetText("kept");
    Run(2.0);
    EXPECT_EQ(text->GetText(), "kept");
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "TextAnimation: there are no texts to show"));
}

}  // namespace
