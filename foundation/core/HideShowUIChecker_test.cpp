/*
 * Loads two checkers with a canvas group each and a third without one, then watches the alphas
 * while the shared switch changes. One test toggles by the button, the other sets the switch
 * before the scene exists.
 */
#include "foundation/core/HideShowUIChecker.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

// Gives the group an id and points the checker's field at that id, so each checker drives the
// group on its own object.
json Checked(const char* name, int groupId) {
    return {{"name", name},
            {"rect", true},
            {"components", json::array({{{"type", "engine.ui.CanvasGroup"}, {"id", groupId}},
                                        {{"type", "HideShowUIChecker"}, {"fields", {{"_canvasGroup", scenedoc::RefTo(groupId)}}}}})}};
}

class HideShowUICheckerTest : public engine::EngineTest {
protected:
    // Called by each test rather than from SetUp, so that a test can set the switch before the
    // checkers start.
    void Build() {
        scenedoc::Load(json::array({Checked("Top", 1), Checked("Bottom", 2),
                                    {{"name", "Loose"}, {"components", json::array({{{"type", "HideShowUIChecker"}}})}}}));
        Frame();
        for (auto* group : engine::FindAll<engine::ui::CanvasGroup>()) groups.push_back(group);
        ASSERT_EQ(groups.size(), 2u);
        // The tests index this list in scene order: 0 is Top, 1 is Bottom and 2 is Loose, the one
        // without a group.
        checkers = engine::FindAll<HideShowUIChecker>();
    }
    std::vector<engine::ui::CanvasGroup*> groups;
    std::vector<HideShowUIChecker*> checkers;
};

TEST_F(HideShowUICheckerTest, TheButtonTogglesEveryEnabledCheckersGroup) {
    Build();
    EXPECT_TRUE(HideShowUIChecker::IsShow());
    checkers[2]->ShowHide_OnClick();  // a checker without a group still toggles the switch
    EXPECT_FALSE(HideShowUIChecker::IsShow());
    EXPECT_EQ(groups[0]->GetAlpha(), 0);
    EXPECT_EQ(groups[1]->GetAlpha(), 0);

    checkers[1]->SetEnabled(false);
    checkers[0]->ShowHide_OnClick();
    // The second click turns the switch back on: the first group returns to 1, while the second
    // keeps the 0 it got from the first click.
    EXPECT_EQ(groups[0]->GetAlpha(), 1);
    EXPECT_EQ(groups[1]->GetAlpha(), 0) << "a disabled checker no longer listens";
}

TEST_F(HideShowUICheckerTest, AtStartAppliesTheCurrentStateAndMarksTheTutorialSeen) {
    // Set before the scene is built, so alphas of 0 can only come from the checkers applying the
    // flag at start.
    HideShowUIChecker::SetIsShow(false);
    Build();
    EXPECT_EQ(groups[0]->GetAlpha(), 0);
    EXPECT_EQ(groups[1]->GetAlpha(), 0);
    EXPECT_EQ(engine::SaveStore::Current().Load<int>("TutState"), 1);
}

}  // namespace
