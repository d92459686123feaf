/*
 * Loads a scene in which one object listens to dispatcher events and another counts the calls
 * wired to it, then posts events and reads the counts. A post goes from the dispatcher to a
 * record's handler, on to its designer event, and from there to a Counter method. Disabling and
 * enabling the listener shows that its handlers leave and return.
 */
#include "foundation/events/EventListener.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

// The target of the wired calls; each method adds one to its own count.
class Counter : public engine::Script {
    RINGLET_TYPE(Counter, engine::Script)
public:
    int avatar = 0;
    int name = 0;
    void Avatar() { ++avatar; }
    void Name() { ++name; }
};
// The methods are declared by name because the scene's "methodName" entries refer to them that
// way.
RINGLET_DEFINE_TYPE(Counter, "EventListenerTest.Counter") {
    type.Method("Avatar", &Counter::Avatar);
    type.Method("Name", &Counter::Name);
}

// A listener answering two identifiers, one of them twice over.
const char* kScene = R"({"objects": [
  {"name": "Listener", "components": [{"type": "EventListener", "fields": {"_eventListenerInfos": [
     {"_eventID": 1, "_designerEvent": {"wiredCalls": [{"target": {"ref": 2}, "methodName": "Avatar"}]}},
     {"_eventID": 3, "_designerEvent": {"wiredCalls": [{"target": {"ref": 2}, "methodName": "Name"}]}},
     {"_eventID": 1, "_designerEvent": {"wiredCalls": [{"target": {"ref": 2}, "methodName": "Avatar"}]}}]}}]},
  {"name": "Counter", "components": [{"type": "EventListenerTest.Counter", "id": 2}]}
]})";

class EventListenerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Documents::LoadScene(json::parse(kScene), *engine::World::Get().ActiveScene(), "listener");
        // Stops the setup with the first logged text if loading reported anything, before the
        // lookups below use the objects.
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        listener = engine::SceneObject::Find("Listener")->GetComponent<EventListener>();
        counter = engine::SceneObject::Find("Counter")->GetComponent<Counter>();
    }
    EventListener* listener = nullptr;
    Counter* counter = nullptr;
};

TEST_F(EventListenerTest, EachRecordAnswersItsIdentifierWhileTheListenerIsEnabled) {
    auto* dispatcher = EventDispatcher::Instance();
    dispatcher->PostEvent(EventID::ChangeAvatar, 42);  // the value is ignored
    dispatcher->PostEvent(EventID::ChangePlayerName);
    // Two records answer identifier 1 (ChangeAvatar), and each calls Avatar, so one post counts
    // twice.
    EXPECT_EQ(counter->avatar, 2);
    EXPECT_EQ(counter->name, 1);

    listener->SetEnabled(false);
    dispatcher->PostEvent(EventID::ChangeAvatar);
    dispatcher->PostEvent(EventID::ChangePlayerName);
    EXPECT_EQ(counter->avatar, 2);
    EXPECT_EQ(counter->name, 1);
    // Both identifiers lost their handlers, so the posts dropped them.
    EXPECT_FALSE(dispatcher->HasEntry(EventID::ChangeAvatar));
    EXPECT_FALSE(dispatcher->HasEntry(EventID::ChangePlayerName));

    listener->SetEnabled(true);
    dispatcher->PostEvent(EventID::ChangePlayerName);
    // From 1 to 2: enabling again registered the handler once, with no leftover from before.
    EXPECT_EQ(counter->name, 2);
}

TEST_F(EventListenerTest, DisablingWithoutADispatcherMakesNone) {
    // The listener is still enabled here, so disabling it must cope with its dispatcher being
    // gone.
    engine::Object::Destroy(EventDispatcher::Instance()->Owner());
    Frame();
    listener->SetEnabled(false);
    EXPECT_FALSE(EventDispatcher::HasInstance());
}

TEST_F(EventListenerTest, ARecordRaisesItsActionDirectly) {
    // Never registered with the dispatcher, so only the direct RaiseAction call can run it.
    EventListenerInfo info;
    info._designerEvent.AddListener([this] { counter->Name(); });
    info.RaiseAction();
    EXPECT_EQ(counter->name, 1);
}

}  // namespace
