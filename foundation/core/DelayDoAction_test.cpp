/*
 * Loads a DelayDoAction wired to a note-taking object and counts the notes to tell when its event
 * was raised.
 */
#include "foundation/core/DelayDoAction.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class DelayDoActionTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scenedoc::Load(json::array(
            {scenedoc::NotesObject(1, 2),
             {{"name", "Delay"},
              {"components", json::array({{{"type", "DelayDoAction"},
                                           {"fields", {{"_timeDelay", 0.5}, {"_event", scenedoc::Wired(2, "First")}}}}})}}}));
        action = engine::FindFirst<DelayDoAction>();
        notes = engine::FindFirst<scenedoc::EventNotes>();
    }
    DelayDoAction* action = nullptr;
    scenedoc::EventNotes* notes = nullptr;
};

TEST_F(DelayDoActionTest, RaisesAtOnceOrOnceAfterTheDelay) {
    action->RaiseEvent();
    EXPECT_EQ(notes->Count("First"), 1);

    // The direct raise has already left one note. With a delay of 0.5 s, nothing may be added at
    // 0.4 s and one more is due by 0.6 s.
    action->DelayRaiseEvent();
    Run(0.4);
    EXPECT_EQ(notes->Count("First"), 1);
    Run(0.2);
    EXPECT_EQ(notes->Count("First"), 2);
    // A longer wait shows that the booked call does not repeat.
    Run(2.0);
    EXPECT_EQ(notes->Count("First"), 2);
}

}  // namespace
