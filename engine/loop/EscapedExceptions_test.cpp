#include "engine/core/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Task.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// Throws from whichever of its entry points a case arms.
class Thrower : public Script {
    RINGLET_TYPE(Thrower, Script)
public:
    bool throwOnUpdate = false;
    void Update() override {
        if (throwOnUpdate) throw std::runtime_error("update failed");
    }
    void Timed() { throw std::runtime_error("timed call failed"); }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};
RINGLET_DEFINE_TYPE(Thrower, "Tests.Thrower") { type.Method("Timed", &Thrower::Timed); }

class EscapedExceptionsTest : public EngineTest {
protected:
    Thrower* Make() {
        _go = SceneObject::Create("thrower");
        return _go->AddComponent<Thrower>();
    }
    Ref<SceneObject> _go;
};

struct Boundary {
    const char* name;
    std::function<void(Thrower&)> arm;
    const char* text;  // what the count keeps as the latest one
};

// Every boundary a frame stops an exception at adds exactly one to the count, and the frame goes on.
TEST_F(EscapedExceptionsTest, EachBoundaryCountsOneAndTheFrameGoesOn) {
    const Boundary cases[] = {
        {"hook", [](Thrower& t) { t.throwOnUpdate = true; }, "Exception in Update of thrower (Tests.Thrower): update failed"},
        {"routine", [](Thrower& t) { t.StartRoutine(t.Failing()); },
         "Exception in a routine of thrower (Tests.Thrower): routine failed"},
        {"timed call", [](Thrower& t) { t.CallAfter("Timed", 0); }, "Exception in Timed of thrower (Tests.Thrower): timed call failed"},
        {"posted work", [](Thrower&) { MainThread::Post([] { throw std::runtime_error("posted failed"); }); },
         "Unhandled exception in posted work: posted failed"},
        {"unawaited task",
         [](Thrower&) {
             []() -> Task<> {
                 co_await Tasks::WaitFrames();
                 throw std::runtime_error("task failed");
             }()
                         .Detach();
         },
         "Unhandled exception in an async task: task failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EscapedExceptions::Reset();
        Thrower* t = Make();
        Run(0.1);
        ASSERT_EQ(EscapedExceptions::Count(), 0);
        c.arm(*t);
        int frames = 0;
        // Later frames run as usual: a timed call and a routine end once, a hook throws each frame.
        for (; frames < 5; ++frames) Frame();
        t->throwOnUpdate = false;
        EXPECT_GE(EscapedExceptions::Count(), 1);
        if (std::string(c.name) != "hook") {
            EXPECT_EQ(EscapedExceptions::Count(), 1);
        }
        EXPECT_EQ(EscapedExceptions::Last(), c.text);
        Object::DestroyNow(_go.Get());
    }
}

// A failure that app code awaits and catches never left it.
TEST_F(EscapedExceptionsTest, CaughtFailuresAndQuietFramesLeaveItAtZero) {
    bool caught = false;
    auto inner = []() -> Task<> {
        co_await Tasks::WaitFrames();
        throw std::runtime_error("inner failed");
    };
    auto outer = [&]() -> Task<> {
        try {
            co_await inner();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    outer().Detach();
    Thrower* t = Make();
    t->StartRoutine(t->Failing());
    Object::DestroyNow(_go.Get());  // its routine ends with it, before the step that throws
    Run(1);
    EXPECT_TRUE(caught);
    EXPECT_EQ(EscapedExceptions::Count(), 0);
    EXPECT_EQ(EscapedExceptions::Last(), "");
}

TEST_F(EscapedExceptionsTest, StaticResetPutsTheCountBack) {
    Make()->throwOnUpdate = true;
    Frame();
    ASSERT_GT(EscapedExceptions::Count(), 0);
    StaticReset::RunAll();
    EXPECT_EQ(EscapedExceptions::Count(), 0);
}

}  // namespace
}  // namespace engine
