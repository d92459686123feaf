#include <functional>

#include <gtest/gtest.h>

#include "engine/loop/Routine.h"
#include "engine/loop/Scheduler.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class Sleeper : public Script {
    RINGLET_TYPE(Sleeper, Script)
public:
    void Fire() {}
    Routine Sleep() { co_await WaitGameSeconds(10); }
};
RINGLET_DEFINE_TYPE(Sleeper, "Tests.Sleeper") { type.Method("Fire", &Sleeper::Fire); }

class ScriptRoutinesTest : public EngineTest {
protected:
    // A script with one routine and one timed call under way.
    Sleeper* MakeBusy(SceneObject*& owner) {
        auto go = SceneObject::Create("sleeper");
        owner = go.Get();
        auto* s = go->AddComponent<Sleeper>();
        s->StartRoutine(s->Sleep());
        s->CallAfter("Fire", 10);
        return s;
    }
};

// The object layer ends a script's routines and timed calls through the runner the loop
// installs: right away, not at some later frame.
TEST_F(ScriptRoutinesTest, LifetimeEndsRoutinesAndDropsCallsOnlyOnDestruction) {
    struct Case {
        const char* label;
        std::function<void(SceneObject*, Sleeper*)> act;
        bool callKept;
    };
    const Case cases[] = {
        {"object deactivated", [](SceneObject* go, Sleeper*) { go->SetActive(false); }, true},
        {"object destroyed", [](SceneObject* go, Sleeper*) { Object::DestroyNow(go); }, false},
        {"script destroyed", [](SceneObject*, Sleeper* s) { Object::DestroyNow(s); }, false},
    };
    for (const Case& c : cases) {
        SceneObject* go = nullptr;
        Sleeper* s = MakeBusy(go);
        ASSERT_EQ(Scheduler::Get().LiveRoutines(), 1) << c.label;
        c.act(go, s);
        EXPECT_EQ(Scheduler::Get().LiveRoutines(), 0) << c.label;
        EXPECT_EQ(s->RunningRoutineCount(), 0) << c.label;
        EXPECT_EQ(Scheduler::Get().HasPendingCall(s, nullptr), c.callKept) << c.label;
        Frame();
    }
}

// A script freed without any hook (the world reset between tests) leaves nothing behind that
// would point back at it.
TEST_F(ScriptRoutinesTest, FreedScriptLeavesNoRoutineOrCallBehind) {
    SceneObject* go = nullptr;
    const Script* freed = MakeBusy(go);
    World::Reset();
    EXPECT_EQ(Scheduler::Get().LiveRoutines(), 0);
    EXPECT_FALSE(Scheduler::Get().HasPendingCall(freed, nullptr));
}

}  // namespace
}  // namespace engine
