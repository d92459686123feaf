/*
 * Plays UIMove on a title loaded from a small JSON scene and reads the anchored y as simulated
 * time passes. The title is authored at 40, a height neither end of the move uses, so a move that
 * began from where it stood would give itself away. Times are stepped by Frame and Run, and the
 * mid-move checks allow a tolerance while the end points must match exactly.
 */
#include "foundation/ui/UIMove.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/tween/Tween.h"

namespace {

using nlohmann::json;

// A title that moves in from 100 below over one second, linearly, inside a holder.
const char* kScene = R"({"objects": [
  {"name": "Holder", "rect": true, "children": [
    {"name": "Title", "rect": true, "transform": {"anchorOffset": [0, 40, 0]},
     "components": [{"type": "UIMove", "fields": {"m_duration": 1, "_hidePos": [0, -100, 0], "_showPos": [0, 0, 0], "_ease": 0}}]}
  ]}
]})";

class UIMoveTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Documents::LoadScene(json::parse(kScene), *engine::World::Get().ActiveScene(), "title");
        // A failed assertion leaves SetUp here, before the lookups run on a badly loaded scene.
        // The message calls front() only on failure, when there is an entry to read.
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        holder = engine::SceneObject::Find("Holder");
        move = holder->GetTransform()->Find("Title")->Owner()->GetComponent<UIMove>();
        rect = dynamic_cast<engine::AnchoredTransform*>(move->GetTransform());
    }
    float Y() const { return rect->AnchorOffset3().y; }

    engine::SceneObject* holder = nullptr;
    UIMove* move = nullptr;
    engine::AnchoredTransform* rect = nullptr;
};

TEST_F(UIMoveTest, EveryShowStartsFromTheHiddenPosition) {
    move->Show();
    EXPECT_TRUE(move->IsShow());
    Frame(0.1f);
    EXPECT_NEAR(Y(), -90, 1);  // not from where it stood (40)
    Run(0.4f);
    // Half of the one second has passed: -100 + 100 * 0.5 = -50.
    EXPECT_NEAR(Y(), -50, 2);

    move->Show();
    Frame(0.1f);
    EXPECT_NEAR(Y(), -90, 1);
    Run(1);
    EXPECT_EQ(Y(), 0);
}

TEST_F(UIMoveTest, HideRunsFromTheShownPositionOverItsDuration) {
    move->Show();
    Run(1.1f);
    // Two seconds instead of the authored one, so after one second the title is halfway from 0 to
    // -100.
    move->Hide(2);
    EXPECT_FALSE(move->IsShow());
    Run(1);
    EXPECT_NEAR(Y(), -50, 2);
    Run(1.1f);
    EXPECT_EQ(Y(), -100);
}

TEST_F(UIMoveTest, HideOfNoLengthJumpsToTheHiddenPositionOnTheNextUpdate) {
    move->Show();
    Run(0.5f);
    move->Hide(0);
    EXPECT_FALSE(move->IsShow());
    Frame();
    EXPECT_EQ(Y(), -100);

    move->Show();
    Run(0.5f);
    move->HideImmediate();
    EXPECT_EQ(Y(), -100);
    EXPECT_FALSE(move->IsShow());
    Run(1);
    EXPECT_EQ(Y(), -100);  // the show that was running is over
}

TEST_F(UIMoveTest, ALaterMoveReplacesAnEarlierOneStillRunning) {
    // The hide would end three seconds in and the show ends after one and a half. If both ran on,
    // the hide would have the last word and leave -100.
    move->Hide(3);
    Run(0.5f);
    move->Show();
    Run(3);
    EXPECT_EQ(Y(), 0);
    EXPECT_TRUE(move->IsShow());
}

TEST_F(UIMoveTest, AnInactiveElementIgnoresShowAndHide) {
    // The first pass switches off the title itself, the second its parent, as either makes the
    // element inactive.
    for (engine::SceneObject* off : {move->Owner(), holder}) {
        SCOPED_TRACE(off->GetName());
        off->SetActive(false);
        move->Show();
        EXPECT_FALSE(move->IsShow());
        off->SetActive(true);

        move->Show();
        Run(1.1f);
        off->SetActive(false);
        move->Hide();
        move->Hide(0);
        move->HideImmediate();
        // Longer than the authored duration, so a hide that had started after all would have moved
        // the title by now.
        Run(1.1f);
        EXPECT_TRUE(move->IsShow());
        EXPECT_EQ(Y(), 0);
        off->SetActive(true);
        // Puts the flag back to false, which the next pass expects at its start.
        move->HideImmediate();
    }
}

TEST_F(UIMoveTest, DestroyingTheElementStopsItsMove) {
    move->Show();
    Run(0.5f);
    // Only the component goes; the title's transform stays, so Y can still be read.
    engine::Object::Destroy(move);
    Frame();
    float y = Y();
    Run(1);
    EXPECT_EQ(Y(), y);
    EXPECT_EQ(engine::Tween::CountByTarget(rect), 0);
}

}  // namespace
