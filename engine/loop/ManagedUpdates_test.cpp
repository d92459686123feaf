/*
 * Tests which components the managed phase calls, in what order and in which frame. The test
 * components note their callbacks as label.Phase in gCalls; a test makes components, runs frames
 * and compares that log, clearing it where only the next frame's calls matter.
 */
#include "engine/loop/ManagedUpdates.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/ManagedScript.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> gCalls;

class Tracked : public ManagedScript {
    RINGLET_TYPE(Tracked, ManagedScript)
public:
    std::string label;
    std::function<void()> onManaged;  // what the managed update does besides noting itself

protected:
    void Update() override { gCalls.push_back(label + ".Update"); }
    void OnLateUpdate() override { gCalls.push_back(label + ".Late"); }
    void OnManagedUpdate() override {
        // Noted before the extra work, so the call is on record even when onManaged throws.
        gCalls.push_back(label + ".Managed");
        if (onManaged) onManaged();
    }
};
RINGLET_DEFINE_TYPE(Tracked, "Tests.Tracked") {}

class ManagedUpdatesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is a global shared by the tests, so it is emptied before each one.
        gCalls.clear();
    }
    Tracked* Make(const std::string& label) {
        SceneObject* go = SceneObject::Create(label).Get();
        auto* t = go->AddComponent<Tracked>();
        t->label = label;
        return t;
    }
    // The frame's calls of the managed phase only.
    static std::vector<std::string> ManagedCalls() {
        std::vector<std::string> out;
        for (auto& c : gCalls)
            if (c.ends_with(".Managed")) out.push_back(c);
        return out;
    }
};

TEST_F(ManagedUpdatesTest, RunsAfterEveryUpdateAndBeforeLateUpdatesInRegistrationOrder) {
    // b is made first, so the expected order follows registration and would differ from one by
    // name.
    Tracked* b = Make("b");
    Tracked* a = Make("a");
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.Update", "a.Update", "b.Managed", "a.Managed", "b.Late", "a.Late"}));
    EXPECT_EQ(ManagedUpdates::Count(), 2);
    EXPECT_TRUE(ManagedUpdates::Contains(a));
    EXPECT_TRUE(ManagedUpdates::Contains(b));
}

TEST_F(ManagedUpdatesTest, DisablingUnregistersAndReenablingRegistersAtTheEnd) {
    Tracked* a = Make("a");
    Make("b");
    a->SetEnabled(false);
    EXPECT_FALSE(ManagedUpdates::Contains(a));
    Frame();
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"b.Managed"}));
    // Enabling adds a new entry at the back: b kept its place, so the list is now b, a.
    a->SetEnabled(true);
    gCalls.clear();
    Frame();
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"b.Managed", "a.Managed"}));
}

TEST_F(ManagedUpdatesTest, DeactivatedAndDestroyedComponentsAreDropped) {
    Tracked* a = Make("a");
    Tracked* b = Make("b");
    a->Owner()->SetActive(false);
    Object::DestroyNow(b->Owner());
    // Read before a frame runs: neither component counts from the moment it stops running.
    EXPECT_EQ(ManagedUpdates::Count(), 0);
    Frame();
    EXPECT_TRUE(ManagedCalls().empty());
}

TEST_F(ManagedUpdatesTest, AComponentDestroyedOrDisabledDuringThePassIsNotCalled) {
    Tracked* a = Make("a");
    Tracked* b = Make("b");
    Tracked* c = Make("c");
    Tracked* d = Make("d");
    Tracked* e = Make("e");
    // b takes out one component already called and two still to come; the rest keep their turns.
    b->onManaged = [a, c, d] {
        Object::DestroyNow(a);
        Object::DestroyNow(c);
        d->Owner()->SetActive(false);
    };
    Frame();
    // The entries are a, b, c, d, e and b runs at index 1. Had removal shifted them, e would land
    // at index 1 and the pass, going on at 2, would miss it; emptied entries keep e at index 4.
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"a.Managed", "b.Managed", "e.Managed"}));
    EXPECT_EQ(ManagedUpdates::Count(), 2);
    EXPECT_TRUE(ManagedUpdates::Contains(e));
}

TEST_F(ManagedUpdatesTest, AComponentAddedDuringThePassWaitsForTheNextFrame) {
    Tracked* a = Make("a");
    Tracked* late = nullptr;
    a->onManaged = [&] {
        // The test for null keeps the second frame from making another one.
        if (!late) late = Make("late");
    };
    Frame();
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"a.Managed"}));
    gCalls.clear();
    Frame();
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"a.Managed", "late.Managed"}));
}

TEST_F(ManagedUpdatesTest, OnlyRunningComponentsRegisterAndOnlyOnce) {
    Tracked* a = Make("a");
    // Make has already registered a, so this second Add must change nothing; a duplicate would log
    // a.Managed twice.
    ManagedUpdates::Add(a);
    SceneObject* off = SceneObject::Create("off").Get();
    off->SetActive(false);
    auto* waiting = off->AddComponent<Tracked>();
    // Its object is inactive, so the component is not running and Add refuses it, as it does null.
    ManagedUpdates::Add(waiting);
    ManagedUpdates::Add(nullptr);
    EXPECT_FALSE(ManagedUpdates::Contains(waiting));
    Frame();
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"a.Managed"}));
}

class Spawner : public Tracked {
    RINGLET_TYPE(Spawner, Tracked)
public:
    Tracked* spawned = nullptr;

protected:
    void Update() override {
        if (!spawned) spawned = SceneObject::Create("spawned").Get()->AddComponent<Tracked>();
        spawned->label = "spawned";
    }
};
RINGLET_DEFINE_TYPE(Spawner, "Tests.Spawner") {}

TEST_F(ManagedUpdatesTest, AComponentEnabledDuringUpdatesWaitsForItsStart) {
    SceneObject::Create("s").Get()->AddComponent<Spawner>()->label = "s";
    Frame();
    // spawned was registered before the pass began but has not had its Start, so the pass skips it
    // and leaves its entry for the next frame.
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"s.Managed"}));
    gCalls.clear();
    Frame();
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"s.Managed", "spawned.Managed"}));
}

TEST_F(ManagedUpdatesTest, AnExceptionIsLoggedAndThePassGoesOn) {
    Tracked* a = Make("a");
    Make("b");
    a->onManaged = [] { throw std::runtime_error("bad step"); };
    Frame();
    // a throws at its turn and b is still called: CallHook keeps the exception from leaving the
    // pass.
    EXPECT_EQ(ManagedCalls(), (std::vector<std::string>{"a.Managed", "b.Managed"}));
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Exception in OnManagedUpdate of a (Tests.Tracked): bad step"));
}

}  // namespace
}  // namespace engine
