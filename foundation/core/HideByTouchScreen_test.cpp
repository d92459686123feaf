/*
 * Checks the wait before a touch counts by tapping just before and just after it, and once more
 * after the object has been shown again. The scene holds a note-taking object and a tip whose hide
 * event is wired to it, so both the hiding and the event can be counted.
 */
#include "foundation/core/HideByTouchScreen.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Input.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class HideByTouchScreenTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Only _onHide is given, so the wait keeps its default of 1.5 seconds.
        scenedoc::Load(json::array(
            {scenedoc::NotesObject(1, 2),
             {{"name", "Tip"},
              {"components", json::array({{{"type", "HideByTouchScreen"},
                                           {"fields", {{"_onHide", scenedoc::Wired(2, "First")}}}}})}}}));
        notes = engine::FindFirst<scenedoc::EventNotes>();
        tip = engine::FindFirst<HideByTouchScreen>()->Owner();
    }
    void Tap() {
        engine::ui::Input::Tap(0, {5, 5});
        Frame();
        Frame();
    }
    scenedoc::EventNotes* notes = nullptr;
    engine::SceneObject* tip = nullptr;
};

TEST_F(HideByTouchScreenTest, IgnoresTouchesUntilItHasBeenShownLongEnoughAgainAfterEachEnabling) {
    Run(1.4);
    Tap();
    EXPECT_TRUE(tip->IsActiveSelf());
    Run(0.2);
    Tap();
    EXPECT_FALSE(tip->IsActiveSelf());
    EXPECT_EQ(notes->Count("First"), 1);

    tip->SetActive(true);
    // More than 2.6 seconds have now passed since the first enabling, so this tap would hide the
    // tip if the start time were not taken anew.
    Run(1.0);
    Tap();
    EXPECT_TRUE(tip->IsActiveSelf()) << "the wait starts over at each enabling";
    EXPECT_EQ(notes->Count("First"), 1);
}

}  // namespace
