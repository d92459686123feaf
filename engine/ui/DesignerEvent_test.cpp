/*
 * Checks that designer events run their wired calls and code listeners in the right order, with
 * the right arguments, and survive broken wiring. A receiver component writes down every call it
 * gets, so a test compares one list of strings to see both order and values. The first tests wire
 * events in code; the last loads a scene document and sets the calls off through a tap, a slider
 * and a copied button.
 */
#include "engine/ui/DesignerEvent.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// Has one method for each argument type under test, plus one without an argument. Each records its
// name and the value as it arrived after conversion.
class Receiver : public LifecycleComponent {
    RINGLET_TYPE(Receiver, LifecycleComponent)
public:
    std::vector<std::string> calls;
    void Show() { calls.push_back("Show"); }
    void SetVolume(float v) { calls.push_back("SetVolume " + std::to_string(v)); }
    void SetCount(int v) { calls.push_back("SetCount " + std::to_string(v)); }
    void SetName(const std::string& s) { calls.push_back("SetName " + s); }
    void SetOn(bool on) { calls.push_back(on ? "SetOn true" : "SetOn false"); }
};
// Wired calls look methods up by name in the type registry, so a method left out here could not be
// reached by them.
RINGLET_DEFINE_TYPE(Receiver, "Tests.Receiver") {
    type.Method("Show", &Receiver::Show);
    type.Method("SetVolume", &Receiver::SetVolume);
    type.Method("SetCount", &Receiver::SetCount);
    type.Method("SetName", &Receiver::SetName);
    type.Method("SetOn", &Receiver::SetOn);
}

class UiDesignerEventTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        receiver = SceneObject::Create("Receiver")->AddComponent<Receiver>();
    }
    // Belongs to its scene object, so the test must not delete it.
    Receiver* receiver = nullptr;
};

TEST_F(UiDesignerEventTest, WiredCallsRunFirstThenCodeListeners) {
    DesignerEvent<> e;
    std::vector<std::string>* calls = &receiver->calls;
    // Added before the wired calls on purpose: it must still come last in the list.
    e.AddListener([calls] { calls->push_back("code"); });
    e.AddPersistentListener(receiver, "Show");
    e.AddPersistentListener(receiver, "SetVolume", WiredArgument::Of(0.5f));
    e.AddPersistentListener(receiver, "SetVolume", WiredArgument::Of(1));  // a whole number fits a float
    e.AddPersistentListener(receiver, "SetCount", WiredArgument::Of(3));
    e.AddPersistentListener(receiver, "SetName", WiredArgument::Of("Mia"));
    e.AddPersistentListener(receiver, "SetOn", WiredArgument::Of(true));
    e.Invoke();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Show", "SetVolume 0.500000", "SetVolume 1.000000",
                                                         "SetCount 3", "SetName Mia", "SetOn true", "code"}));
    // The code listener is not counted among the wired calls.
    EXPECT_EQ(e.WiredCallCount(), 6);
    // The index starts at 0 and follows the order of wiring, so 4 is the fifth call.
    EXPECT_EQ(e.GetPersistentMethodName(4), "SetName");
}

TEST_F(UiDesignerEventTest, OneArgumentEventsPassTheirValueUnlessTheCallFixesOne) {
    DesignerEvent<float> e;
    float heard = -1;
    e.AddListener([&](float v) { heard = v; });
    // Without a fixed argument the call receives the event's own 0.75. The next one is fixed to
    // 0.25 and ignores it, and Show takes no argument, so the value is dropped.
    e.AddPersistentListener(receiver, "SetVolume");
    e.AddPersistentListener(receiver, "SetVolume", WiredArgument::Of(0.25f));
    e.AddPersistentListener(receiver, "Show");
    e.Invoke(0.75f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"SetVolume 0.750000", "SetVolume 0.250000", "Show"}));
    EXPECT_FLOAT_EQ(heard, 0.75f);
}

TEST_F(UiDesignerEventTest, RemoveAllListenersKeepsTheWiredCalls) {
    DesignerEvent<> e;
    int code = 0;
    // The listeners add 1 and 10, so the sum shows which of them ran.
    DesignerEvent<>::Listener keep = [&] { code += 1; };
    DesignerEvent<>::Listener drop = [&] { code += 10; };
    e.AddListener(keep);
    e.AddListener(drop);
    e.AddPersistentListener(receiver, "Show");
    e.RemoveListener(drop);
    e.Invoke();
    EXPECT_EQ(code, 1);
    e.RemoveAllListeners();
    e.Invoke();
    // Still 1, because the remaining listener was removed before the second invoke, while the
    // wired Show ran both times.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(receiver->calls.size(), 2u);
    EXPECT_EQ(e.ListenerCount(), 0);
}

// Three broken calls come before a good one, so the good one running proves that a failure does
// not stop the rest.
TEST_F(UiDesignerEventTest, BrokenWiringIsReportedAndSkipped) {
    DesignerEvent<> e;
    e.AddPersistentListener(receiver, "Hide");
    e.AddPersistentListener(receiver, "SetVolume", WiredArgument::Of("loud"));
    e.AddPersistentListener(receiver, "SetVolume");  // needs an argument the event does not carry
    e.AddPersistentListener(receiver, "Show");
    e.Invoke();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Show"}));
    // A missing method is only a warning, but an argument that does not fit or is absent is an
    // error.
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "Designer event: Receiver (Tests.Receiver) has no method \"Hide\""));
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Designer event: the argument does not fit Receiver (Tests.Receiver).SetVolume"));
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Designer event: Receiver (Tests.Receiver).SetVolume needs an argument"));

    // A target that died is passed over without a word.
    Logged().Clear();
    // The log was cleared just before, so the check below covers this second invoke alone.
    Object::DestroyNow(receiver->Owner());
    e.Invoke();
    EXPECT_TRUE(Logged().Entries().empty());
}

// The wired targets refer to id 9, the receiver component, which comes later in the document than
// the button and slider that use it. The slider's call has no argument of its own, so it passes on
// the slider's value.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "id": 1, "rect": true, "components": [
     {"type": "engine.ui.Canvas", "id": 2}, {"type": "engine.ui.HitTester", "id": 3}],
   "children": [
     {"name": "Play", "id": 4, "rect": true,
      "transform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 100]},
      "components": [{"type": "engine.ui.Image", "id": 5},
                     {"type": "engine.ui.Button", "id": 6, "fields": {"onClick": {"wiredCalls": [
                         {"target": {"ref": 9}, "methodName": "SetName", "argument": "Play"},
                         {"target": {"ref": 9}, "methodName": "Show"}]}}}]},
     {"name": "Volume", "id": 7, "rect": true,
      "components": [{"type": "engine.ui.Slider", "id": 8, "fields": {"onValueChanged": {"wiredCalls": [
                         {"target": {"ref": 9}, "methodName": "SetVolume"}]}}}]},
     {"name": "Receiver", "id": 10, "components": [{"type": "Tests.Receiver", "id": 9}]}
  ]}
]})";

TEST_F(UiDesignerEventTest, DocumentsWireCallsThatATapRuns) {
    // The document names its component types by string, so they are registered before it is
    // loaded.
    UISystem::RegisterTypes();
    Documents::LoadScene(nlohmann::json::parse(kScene), *World::Get().ActiveScene(), "menu");
    // An unresolved type, field or reference should show up here, with its text, and not as a
    // puzzling failure further down.
    ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
    SceneObject* canvas = SceneObject::Find("Canvas");
    // Found by path under this canvas, because a copy made later has a receiver of the same name.
    auto* r = canvas->GetTransform()->Find("Receiver")->Owner()->GetComponent<Receiver>();

    UIDriver driver;
    UIResult tap = driver.Click("Canvas/Play");
    ASSERT_TRUE(tap) << tap.message;
    // The tap runs both of the button's calls in document order, with the fixed text going to the
    // first.
    EXPECT_EQ(r->calls, (std::vector<std::string>{"SetName Play", "Show"}));

    r->calls.clear();
    canvas->GetTransform()->Find("Volume")->Owner()->GetComponent<Slider>()->SetValue(0.5f);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"SetVolume 0.500000"}));

    // A copy of the canvas calls its own receiver.
    SceneObject* copy = Documents::Instantiate(*canvas);
    auto* copiedReceiver = copy->GetTransform()->Find("Receiver")->Owner()->GetComponent<Receiver>();
    // Invokes the event directly, so this step tests the copied wiring without any pointer input.
    copy->GetTransform()->Find("Play")->Owner()->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(copiedReceiver->calls, (std::vector<std::string>{"SetName Play", "Show"}));
    // The one entry is from the slider above. A second would mean the copy still called the
    // original receiver.
    EXPECT_EQ(r->calls.size(), 1u);
}

}  // namespace
}  // namespace engine::ui
