/*
 * Drives scene objects through activation, frames, destruction, quitting and backgrounding, and
 * checks which hooks run and in what order. Probe components append their tag and hook name to one
 * shared list, which the tests compare with the expected sequence. The fixture empties that list
 * before each test, and some tests empty it again after setup so that only the calls under test
 * remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> gCalls;

// Update only counts, so the call list isn't filled with an entry for each frame. Ping raises the
// same counter and serves as an event handler.
class Probe : public Script {
    RINGLET_TYPE(Probe, Script)
public:
    std::string tagName;
    int updates = 0;
    void Ping() { ++updates; }

protected:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnAppQuit() override { Note("Quit"); }
    void OnAppPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnAppFocus(bool f) override { Note(f ? "Focus" : "Blur"); }

private:
    void Note(const char* hook) { gCalls.push_back(tagName + "." + hook); }
};
RINGLET_DEFINE_TYPE(Probe, "Tests.Probe") {}

class Manager : public Probe {
    RINGLET_TYPE(Manager, Probe)
};
// The negative priority puts its creation hook ahead of those of plain probes, wherever it sits in
// the hierarchy.
RINGLET_DEFINE_TYPE(Manager, "Tests.Manager") { type.Priority(-100); }

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
    }
    // The object's own flag is put back afterwards, so an object that was inactive stays so and
    // its hooks keep waiting.
    template <class T = Probe>
    T* Add(SceneObject* go, const std::string& tag) {
        // Added while inactive so the tag is set before any hook runs.
        bool was = go->IsActiveSelf();
        go->SetActive(false);
        T* p = go->AddComponent<T>();
        p->tagName = tag;
        go->SetActive(was);
        return p;
    }
};

// The inactive root holds back all hooks while the components are added, so they run as one batch.
// Priority moves only m's creation to the front; enabling follows the hierarchy, where m comes
// last.
TEST_F(LifecycleTest, BatchRunsAllCreationHooksManagersFirstThenEnableInHierarchyOrder) {
    auto root = SceneObject::Create("root");
    root->SetActive(false);
    auto child = SceneObject::Create("child", root->GetTransform());
    Add(root.Get(), "a");
    Add(child.Get(), "b");
    Add<Manager>(child.Get(), "m");
    gCalls.clear();
    root->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"m.OnCreate", "a.OnCreate", "b.OnCreate", "a.OnEnable", "b.OnEnable",
                                                "m.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdate) {
    auto go = SceneObject::Create("go");
    auto* p = Add(go.Get(), "p");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnCreate", "p.OnEnable"}));
    EXPECT_EQ(p->updates, 0);
    Frame();
    EXPECT_EQ(gCalls.back(), "p.Start");
    EXPECT_EQ(p->updates, 1);
    // Switching off and on again between frames must not bring a second Start, though updates
    // carry on.
    p->SetEnabled(false);
    p->SetEnabled(true);
    Frame();
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "p.Start"), 1);
    EXPECT_EQ(p->updates, 2);
}

// A frame passing is not enough to create the component; only activating its object is. The tag
// can therefore be set after AddComponent.
TEST_F(LifecycleTest, ComponentsOnInactiveObjectsWaitForFirstActivation) {
    auto go = SceneObject::Create("go");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->tagName = "p";
    Frame();
    EXPECT_TRUE(gCalls.empty());
    EXPECT_FALSE(p->WasCreated());
    go->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnCreate", "p.OnEnable"}));
}

// The enabled switch doesn't hold back creation, only enabling, Start and updates.
TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    auto go = SceneObject::Create("go");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->tagName = "p";
    p->SetEnabled(false);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnCreate"}));
    EXPECT_EQ(p->updates, 0);
}

// The whole tree is disabled before any of it is destroyed, and within each pass the parent's
// component comes before the child's.
TEST_F(LifecycleTest, DestroyRunsDisableThenDestructionAtEndOfFrame) {
    auto go = SceneObject::Create("go");
    auto child = SceneObject::Create("child", go->GetTransform());
    auto* p = Add(go.Get(), "p");
    Add(child.Get(), "c");
    // Watches the component itself, to show that destroying its object ends it too.
    Ref<Probe> ref(p);
    Frame();
    gCalls.clear();
    Object::Destroy(go.Get());
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(go);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
    auto go = SceneObject::Create("go");
    Object::Destroy(go.Get(), 1.0f);
    // With time scaled to zero, two seconds of running use up none of the one-second delay. The
    // later 1.1 seconds at normal scale do.
    Time::SetScale(0);
    Run(2.0f);
    EXPECT_TRUE(go);
    Time::SetScale(1);
    Run(1.1f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, QuitReachesEveryComponentBeforeAnyDisable) {
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b");
    Add(a.Get(), "a");
    Add(b.Get(), "b");
    gCalls.clear();
    Engine::Quit();
    // Stops the test here if calls are missing, since the lines below index into the list.
    ASSERT_GE(gCalls.size(), 4u);
    EXPECT_EQ(gCalls[0], "a.Quit");
    EXPECT_EQ(gCalls[1], "b.Quit");
    EXPECT_EQ(gCalls[2], "a.OnDisable");
}

// Blur and pause arrive during the Background call itself, while resume and focus wait for the
// next frame, in mirrored order.
TEST_F(LifecycleTest, BackgroundSendsBlurPauseThenResumeFocusAtNextFrame) {
    auto go = SceneObject::Create("go");
    Add(go.Get(), "p");
    Frame();
    gCalls.clear();
    Engine::Background(30);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Blur", "p.Pause"}));
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Blur", "p.Pause", "p.Resume", "p.Focus"}));
    // Real time passed; game time is capped for the first frame back.
    EXPECT_NEAR(Time::RealDelta(), 30 + 1 / 60.0f, 1e-3);
    EXPECT_LE(Time::GameDelta(), Time::MaxDelta());
}

class Thrower : public Script {
    RINGLET_TYPE(Thrower, Script)
public:
    int updates = 0;

protected:
    void Start() override { throw std::runtime_error("start failed"); }
    void Update() override { ++updates; }
};
RINGLET_DEFINE_TYPE(Thrower, "Tests.Thrower") {}

// Start throws in the first frame, yet Update runs in that same frame and in the next, giving two
// updates. The log line names the hook, the object and the type.
TEST_F(LifecycleTest, ExceptionInHookIsLoggedAndComponentKeepsRunning) {
    auto go = SceneObject::Create("go");
    auto* t = go->AddComponent<Thrower>();
    Frame();
    Frame();
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Exception in Start of go (Tests.Thrower): start failed"));
}

TEST_F(LifecycleTest, RefReadsNoneAfterDestroyAndListenerOfDeadObjectIsDropped) {
    auto go = SceneObject::Create("go");
    auto* p = go->AddComponent<Probe>();
    Ref<Probe> ref(p);
    Event<void()> ev;
    ev += Delegate<void()>::Bind(p, &Probe::Ping);
    // DestroyNow takes effect within the call, so no frame is needed before the reference reads as
    // none.
    Object::DestroyNow(go.Get());
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    ev.Invoke();  // the handler's object is freed; it is skipped (ASan checks no access)
}

}  // namespace
}  // namespace engine
