/*
 * Drives the idle detector with simulated touches, a threshold of 2.0 s and a hint object that
 * starts inactive. A note-taking object records shows as "First" and hides as "Second", so the
 * tests can check their number and order.
 */
#include "foundation/core/DetechNoTouchScreenLonger.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Input.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class DetechNoTouchScreenLongerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scenedoc::Load(json::array(
            {scenedoc::NotesObject(1, 2),
             {{"name", "Hint"}, {"id", 3}, {"active", false}},
             {{"name", "Idle"},
              {"components", json::array({{{"type", "DetechNoTouchScreenLonger"},
                                           {"fields", {{"_timeThresold", 2.0},
                                                       {"_content", scenedoc::RefTo(3)},
                                                       {"_onShow", scenedoc::Wired(2, "First")},
                                                       {"_onHide", scenedoc::Wired(2, "Second")}}}}})}}}));
        notes = engine::FindFirst<scenedoc::EventNotes>();
        // The hint is inactive at this point, so the search has to include inactive objects.
        for (auto* t : engine::FindAll<engine::Transform>(true))
            if (t->GetName() == "Hint") hint = t;
    }
    bool HintShown() const { return hint->Owner()->IsActiveSelf(); }
    // The extra frame lets Update see the touch before the test goes on.
    void Press() {
        engine::ui::Input::TouchDown(0, {10, 10});
        Frame();
    }
    void Release() {
        engine::ui::Input::TouchUp(0);
        Frame();
    }
    scenedoc::EventNotes* notes = nullptr;
    engine::Transform* hint = nullptr;
};

TEST_F(DetechNoTouchScreenLongerTest, ShowsOncePerIdleSpellAndHidesOncePerTouchAfterAShow) {
    // 1.9 s is short of the threshold and 2.1 s is past it.
    Run(1.9);
    EXPECT_FALSE(HintShown());
    Run(0.2);
    EXPECT_TRUE(HintShown());
    Run(5.0);
    EXPECT_EQ(notes->Count("First"), 1) << "one show per idle spell";

    Press();
    Run(3.0);  // held down: the idle spell has not begun
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(notes->Count("Second"), 1) << "one hide per touch";
    // Each held frame renewed the touch time, so the 2.0 s count from about the release and not
    // from the press.
    Release();
    Run(1.9);
    EXPECT_FALSE(HintShown());
    Run(0.2);
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(notes->heard, (std::vector<std::string>{"First", "Second", "First"}));
}

TEST_F(DetechNoTouchScreenLongerTest, ATouchBeforeTheShowRaisesNoHide) {
    // Without the touch the 1.0 s and 1.5 s would add up to 2.5 s and show the hint; after it only
    // about 1.5 s count.
    Run(1.0);
    Press();
    Release();
    Run(1.5);
    EXPECT_FALSE(HintShown()) << "the touch started the spell over";
    EXPECT_TRUE(notes->heard.empty());
}

}  // namespace
