/*
 * Checks three small scripts that pass engine notices on: a button, a player trigger and a
 * visibility watcher. One JSON scene holds an object for each, and the tests send the notices by
 * hand instead of simulating input, physics or a camera. Designer events are heard through the
 * shared EventNotes, the trigger's own event through a handler added in the test.
 */
#include "foundation/core/Button3D.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/ColliderBox.h"
#include "engine/world/SpriteDrawer.h"
#include "engine/world/TriggerContacts.h"
#include "foundation/core/CheckTriggerWithPlayer.h"
#include "foundation/core/VisibleRenderEvent.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

// The world members that turn an engine notice into a designer event or an event of their own.
class WorldNoticeTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Every Wired call names id 2, which is also given to NotesObject, so all the designer
        // events arrive in one list. Lever and Bush both use "First", which stays unambiguous
        // because no test sets off both.
        scenedoc::Load(json::array(
            {scenedoc::NotesObject(1, 2),
             {{"name", "Lever"},
              {"components", json::array({{{"type", "engine.ColliderBox"}},
                                          {{"type", "Button3D"}, {"fields", {{"_event", scenedoc::Wired(2, "First")}}}}})}},
             {{"name", "Gate"},
              {"components", json::array({{{"type", "engine.ColliderBox"}, {"id", 10}, {"fields", {{"trigger", true}}}},
                                          {{"type", "CheckTriggerWithPlayer"}}})}},
             {{"name", "Hero"}, {"tag", "Player"}, {"components", json::array({{{"type", "engine.ColliderBox"}, {"id", 11}}})}},
             {{"name", "Crow"}, {"tag", "Bot"}, {"components", json::array({{{"type", "engine.ColliderBox"}, {"id", 12}}})}},
             {{"name", "Bush"},
              {"components", json::array({{{"type", "engine.SpriteDrawer"}},
                                          {{"type", "VisibleRenderEvent"},
                                           {"fields", {{"_eventOnVisible", scenedoc::Wired(2, "First")},
                                                       {"_eventOnInvisible", scenedoc::Wired(2, "Second")}}}}})}}}));
        notes = engine::FindFirst<scenedoc::EventNotes>();
    }
    // Finds a collider by its object's name, as the scene has four of them; an unknown name gives
    // null.
    engine::ColliderBox* ColliderOf(const char* name) {
        for (auto* c : engine::FindAll<engine::ColliderBox>())
            if (c->GetName() == name) return c;
        return nullptr;
    }
    scenedoc::EventNotes* notes = nullptr;
};

TEST_F(WorldNoticeTest, AButtonRaisesOnlyForAReleaseOverItself) {
    auto* button = engine::FindFirst<Button3D>();
    engine::ColliderTouch touch;
    touch.collider = ColliderOf("Lever");
    button->OnColliderPressed(touch);
    // A press dragged off the collider before release must stay silent; the second release differs
    // only in this flag.
    touch.releasedOver = false;
    button->OnColliderReleased(touch);
    EXPECT_TRUE(notes->heard.empty());
    touch.releasedOver = true;
    button->OnColliderReleased(touch);
    EXPECT_EQ(notes->Count("First"), 1);
}

TEST_F(WorldNoticeTest, ATriggerTellsOnlyOfThePlayerEntering) {
    int heard = 0;
    engine::FindFirst<CheckTriggerWithPlayer>()->OnTriggerWithPlayer.Add([&heard] { ++heard; });
    // Crow is tagged Bot, so its entry is passed over, while Hero carries the Player tag.
    engine::TriggerContacts::Begin(ColliderOf("Gate"), ColliderOf("Crow"));
    EXPECT_EQ(heard, 0);
    engine::TriggerContacts::Begin(ColliderOf("Gate"), ColliderOf("Hero"));
    // Staying and leaving are sent as well, so a count of 1 shows that only the entry was told.
    engine::TriggerContacts::Stay(ColliderOf("Gate"), ColliderOf("Hero"));
    engine::TriggerContacts::End(ColliderOf("Gate"), ColliderOf("Hero"));
    EXPECT_EQ(heard, 1);
}

TEST_F(WorldNoticeTest, ADrawerComingIntoAndLeavingViewRaisesTheMatchingEvent) {
    auto* drawer = engine::FindFirst<engine::SpriteDrawer>();
    drawer->SetInView(true);
    drawer->SetInView(false);
    // Comparing the whole list checks the order too, and that neither event was raised twice.
    EXPECT_EQ(notes->heard, (std::vector<std::string>{"First", "Second"}));
}

}  // namespace
