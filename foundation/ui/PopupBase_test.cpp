/*
 * Loads a scene with one pop-up and a recorder, then checks when the object goes off after hides,
 * repeated shows, a pause and the script's destruction. Steps just short of the one-second delay
 * and just past it pin down the moment. The recorder's list is not emptied within a test, so a
 * comparison covers all calls since its start.
 */
#include "foundation/ui/PopupBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

class PopupRecorder : public engine::Script {
    RINGLET_TYPE(PopupRecorder, engine::Script)
public:
    std::vector<std::string> calls;
    void Showed() { calls.push_back("onShow"); }
    void Hidden() { calls.push_back("onHide"); }
};
// These strings have to match the type and method names in the scene text below.
RINGLET_DEFINE_TYPE(PopupRecorder, "PopupBaseTest.Recorder") {
    type.Method("Showed", &PopupRecorder::Showed);
    type.Method("Hidden", &PopupRecorder::Hidden);
}

// A pop-up with a one-second hide delay, its designer events wired to a recorder.
const char* kScene = R"({"objects": [
  {"name": "Popup", "id": 1, "rect": true, "components": [
     {"type": "PopupBase", "id": 2, "fields": {"_timeDelayHide": 1,
        "_onShow": {"wiredCalls": [{"target": {"ref": 4}, "methodName": "Showed"}]},
        "_onHide": {"wiredCalls": [{"target": {"ref": 4}, "methodName": "Hidden"}]}}}]},
  {"name": "Recorder", "id": 3, "components": [{"type": "PopupBaseTest.Recorder", "id": 4}]}
]})";

class PopupBaseTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Documents::LoadScene(json::parse(kScene), *engine::World::Get().ActiveScene(), "popup");
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        object = engine::SceneObject::Find("Popup");
        popup = object->GetComponent<PopupBase>();
        recorder = engine::SceneObject::Find("Recorder")->GetComponent<PopupRecorder>();
    }

    engine::SceneObject* object = nullptr;
    PopupBase* popup = nullptr;
    PopupRecorder* recorder = nullptr;
};

TEST_F(PopupBaseTest, HideSwitchesOffAfterItsDelayOfRealTimeEvenWhilePaused) {
    // Starts from an inactive object, so that Show has something to switch on.
    object->SetActive(false);
    popup->Show();
    EXPECT_TRUE(object->IsActiveSelf());

    engine::Time::SetScale(0);
    popup->Hide();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"onShow", "onHide"}));
    // With the time scale at 0 the object is still on at 0.95 s and off at 1.05 s; a delay on game
    // time would not end here.
    Run(0.95f);
    EXPECT_TRUE(object->IsActiveSelf());
    Run(0.1f);
    EXPECT_FALSE(object->IsActiveSelf());
}

// The hide would switch the object off at 1 s. The show at 0.5 s cancels that, and at 1.5 s the
// object is still on.
TEST_F(PopupBaseTest, ShownAgainWithinItsDelayStaysOn) {
    popup->Hide();
    Run(0.5f);
    popup->Show();
    Run(1);
    EXPECT_TRUE(object->IsActiveSelf());

    // The next hide counts its delay from its own call.
    popup->Hide();
    Run(0.95f);
    EXPECT_TRUE(object->IsActiveSelf());
    Run(0.1f);
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(PopupBaseTest, ASecondHideKeepsTheFirstOnesTiming) {
    popup->Hide();
    Run(0.5f);
    popup->Hide();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"onHide", "onHide"}));
    // This reaches 1.05 s after the first hide. Had the second one restarted the delay, the object
    // would stay on until 1.5 s.
    Run(0.55f);
    EXPECT_FALSE(object->IsActiveSelf());

    // A show after both hides stops the one pending switch-off.
    popup->Show();
    // The hides at 0 and 0.5 s share one timer, due at 1 s. The show at 0.7 s stops it, and no
    // other is left to fire in the 1.5 s that follow.
    popup->Hide();
    Run(0.5f);
    popup->Hide();
    Run(0.2f);
    popup->Show();
    Run(1.5f);
    EXPECT_TRUE(object->IsActiveSelf());
}

// Only the script is destroyed. Its object stays in the scene, so it can show that the switch-off
// did not happen.
TEST_F(PopupBaseTest, DestroyingThePopupCancelsItsPendingHide) {
    popup->Hide();
    engine::Object::Destroy(popup);
    Run(2);
    EXPECT_TRUE(object->IsActiveSelf());
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace
