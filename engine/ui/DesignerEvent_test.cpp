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

class Receiver : public Behaviour {
    RINGLET_TYPE(Receiver, Behaviour)
public:
    std::vector<std::string> calls;
    void Show() { calls.push_back("Show"); }
    void SetVolume(float v) { calls.push_back("SetVolume " + std::to_string(v)); }
    void SetCount(int v) { calls.push_back("SetCount " + std::to_string(v)); }
    void SetName(const std::string& s) { calls.push_back("SetName " + s); }
    void SetOn(bool on) { calls.push_back(on ? "SetOn true" : "SetOn false"); }
};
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
        receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
    }
    Receiver* receiver = nullptr;
};

TEST_F(UiDesignerEventTest, WiredCallsRunFirstThenCodeListeners) {
    DesignerEvent<> e;
    std::vector<std::string>* calls = &receiver->calls;
    e.AddListener([calls] { calls->push_back("code"); });
    e.AddPersistentListener(receiver, "Show");
    e.AddPersistentListener(receiver, "SetVolume", PersistentArgument::Of(0.5f));
    e.AddPersistentListener(receiver, "SetVolume", PersistentArgument::Of(1));  // a whole number fits a float
    e.AddPersistentListener(receiver, "SetCount", PersistentArgument::Of(3));
    e.AddPersistentListener(receiver, "SetName", PersistentArgument::Of("Mia"));
    e.AddPersistentListener(receiver, "SetOn", PersistentArgument::Of(true));
    e.Invoke();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Show", "SetVolume 0.500000", "SetVolume 1.000000",
                                                         "SetCount 3", "SetName Mia", "SetOn true", "code"}));
    EXPECT_EQ(e.GetPersistentEventCount(), 6);
    EXPECT_EQ(e.GetPersistentMethodName(4), "SetName");
}

TEST_F(UiDesignerEventTest, OneArgumentEventsPassTheirValueUnlessTheCallFixesOne) {
    DesignerEvent<float> e;
    float heard = -1;
    e.AddListener([&](float v) { heard = v; });
    e.AddPersistentListener(receiver, "SetVolume");
    e.AddPersistentListener(receiver, "SetVolume", PersistentArgument::Of(0.25f));
    e.AddPersistentListener(receiver, "Show");
    e.Invoke(0.75f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"SetVolume 0.750000", "SetVolume 0.250000", "Show"}));
    EXPECT_FLOAT_EQ(heard, 0.75f);
}

TEST_F(UiDesignerEventTest, RemoveAllListenersKeepsTheWiredCalls) {
    DesignerEvent<> e;
    int code = 0;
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
    EXPECT_EQ(code, 1);
    EXPECT_EQ(receiver->calls.size(), 2u);
    EXPECT_EQ(e.listenerCount(), 0);
}

TEST_F(UiDesignerEventTest, BrokenWiringIsReportedAndSkipped) {
    DesignerEvent<> e;
    e.AddPersistentListener(receiver, "Hide");
    e.AddPersistentListener(receiver, "SetVolume", PersistentArgument::Of("loud"));
    e.AddPersistentListener(receiver, "SetVolume");  // needs an argument the event does not carry
    e.AddPersistentListener(receiver, "Show");
    e.Invoke();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Show"}));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Designer event: Receiver (Tests.Receiver) has no method \"Hide\""));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Designer event: the argument does not fit Receiver (Tests.Receiver).SetVolume"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Designer event: Receiver (Tests.Receiver).SetVolume needs an argument"));

    // A target that died is passed over without a word.
    log().Clear();
    Object::DestroyImmediate(receiver->gameObject());
    e.Invoke();
    EXPECT_TRUE(log().Entries().empty());
}

const char* kScene = R"({"objects": [
  {"name": "Canvas", "id": 1, "rect": true, "components": [
     {"type": "engine.ui.Canvas", "id": 2}, {"type": "engine.ui.GraphicRaycaster", "id": 3}],
   "children": [
     {"name": "Play", "id": 4, "rect": true,
      "transform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [0, 0], "m_Pivot": [0, 0], "m_SizeDelta": [200, 100]},
      "components": [{"type": "engine.ui.Image", "id": 5},
                     {"type": "engine.ui.Button", "id": 6, "fields": {"m_OnClick": {"m_PersistentCalls": [
                         {"m_Target": {"ref": 9}, "m_MethodName": "SetName", "m_Argument": "Play"},
                         {"m_Target": {"ref": 9}, "m_MethodName": "Show"}]}}}]},
     {"name": "Volume", "id": 7, "rect": true,
      "components": [{"type": "engine.ui.Slider", "id": 8, "fields": {"m_OnValueChanged": {"m_PersistentCalls": [
                         {"m_Target": {"ref": 9}, "m_MethodName": "SetVolume"}]}}}]},
     {"name": "Receiver", "id": 10, "components": [{"type": "Tests.Receiver", "id": 9}]}
  ]}
]})";

TEST_F(UiDesignerEventTest, DocumentsWireCallsThatATapRuns) {
    UISystem::RegisterTypes();
    Documents::LoadScene(nlohmann::json::parse(kScene), *World::Get().ActiveScene(), "menu");
    ASSERT_TRUE(log().Entries().empty()) << log().Entries().front().text;
    GameObject* canvas = GameObject::Find("Canvas");
    auto* r = canvas->transform()->Find("Receiver")->gameObject()->GetComponent<Receiver>();

    UIDriver driver;
    UIResult tap = driver.Click("Canvas/Play");
    ASSERT_TRUE(tap) << tap.message;
    EXPECT_EQ(r->calls, (std::vector<std::string>{"SetName Play", "Show"}));

    r->calls.clear();
    canvas->transform()->Find("Volume")->gameObject()->GetComponent<Slider>()->value(0.5f);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"SetVolume 0.500000"}));

    // A copy of the canvas calls its own receiver.
    GameObject* copy = Documents::Instantiate(*canvas);
    auto* copiedReceiver = copy->transform()->Find("Receiver")->gameObject()->GetComponent<Receiver>();
    copy->transform()->Find("Play")->gameObject()->GetComponent<Button>()->onClick().Invoke();
    EXPECT_EQ(copiedReceiver->calls, (std::vector<std::string>{"SetName Play", "Show"}));
    EXPECT_EQ(r->calls.size(), 1u);
}

}  // namespace
}  // namespace engine::ui
