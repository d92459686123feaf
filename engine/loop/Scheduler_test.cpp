#include "engine/loop/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Time.h"
#include "engine/loop/Routine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// Writes "<label>@<frame>" to its log each time one of its routines goes on.
class Orderly : public Script {
    RINGLET_TYPE(Orderly, Script)
public:
    std::vector<std::string> log;
    bool flag = false;

    void Note(const std::string& label) { log.push_back(label + "@" + std::to_string(Time::FrameCount())); }

    Routine Waits(RoutineWait w, std::string label) {
        co_await std::move(w);
        Note(label);
    }
    // Waits a frame, then does `then`, and records it.
    Routine ThenDoes(std::function<void()> then, std::string label) {
        co_await NextFrame();
        then();
        Note(label);
    }
    Routine TwoFrameEnds(std::string label) {
        co_await NextFrame();
        co_await WaitFrameEnd();
        Note(label);
    }
    Routine Forever() {
        for (;;) co_await WaitGameSeconds(3600);
    }

    // Counts in `ended` when its routine's frame is destroyed.
    struct EndCounter {
        int* ended;
        ~EndCounter() { ++*ended; }
    };
    Routine EndsAfterAWait(int* ended, std::weak_ptr<RoutineState>*) {
        EndCounter counter{ended};
        co_await WaitGameSeconds(0);
    }
    Routine StopsItself(int* ended, std::weak_ptr<RoutineState>* self) {
        EndCounter counter{ended};
        co_await WaitGameSeconds(0);
        Scheduler::Get().Stop(self->lock());
        co_await NextFrame();
        Note("after the stop");
    }
    Routine ThrowsAfterAWait() {
        co_await WaitGameSeconds(0);
        throw std::runtime_error("nested failed");
    }
    Routine NestedThrows(int* ended, std::weak_ptr<RoutineState>*) {
        EndCounter counter{ended};
        co_await ThrowsAfterAWait();
        Note("after the nested one");
    }
};
RINGLET_DEFINE_TYPE(Orderly, "Tests.Orderly") {}

// Starts one routine from its first update, before that frame's routines phase.
class EarlyStarter : public Orderly {
    RINGLET_TYPE(EarlyStarter, Orderly)
public:
    std::function<RoutineWait()> wait;

protected:
    void Update() override {
        if (!wait) return;
        StartRoutine(Waits(wait(), "early"));
        wait = nullptr;
    }
};
RINGLET_DEFINE_TYPE(EarlyStarter, "Tests.EarlyStarter") {}

class SchedulerTest : public EngineTest {
protected:
    Orderly* Make() {
        _go = SceneObject::Create("orderly");
        return _go->AddComponent<Orderly>();
    }
    Ref<SceneObject> _go;
};

// Routines due in one frame go on in the order they were started, not by when each wait
// ended or what kind of wait it was.
TEST_F(SchedulerTest, RoutinesDueInOneFrameResumeInStartOrder) {
    auto* o = Make();
    o->StartRoutine(o->Waits(WaitGameSeconds(0.3), "game 0.3"));
    o->StartRoutine(o->Waits(WaitRealSeconds(0.1), "real 0.1"));
    o->StartRoutine(o->Waits(WaitUntil([o] { return o->flag; }), "until"));
    o->StartRoutine(o->Waits(WaitGameSeconds(0.1), "game 0.1"));
    o->StartRoutine(o->Waits(NextFrame(), "next"));
    o->StartRoutine(o->Waits(WaitRealSeconds(0), "real 0"));
    o->flag = true;
    Frame(0.32);
    EXPECT_EQ(o->log, (std::vector<std::string>{"game 0.3@1", "real 0.1@1", "until@1", "game 0.1@1", "next@1",
                                                 "real 0@1"}));
}

// Timed waits that end in one frame resume in start order, not by when each ended or which
// clock it ran on.
TEST_F(SchedulerTest, TimedWaitsEndingInOneFrameResumeInStartOrder) {
    struct Start {
        bool game;
        double seconds;
        std::string label;
    };
    struct Case {
        const char* label;
        std::vector<Start> starts;
    };
    // (First, while both clocks stand at one time, so that its waits end at one moment.)
    const Case cases[] = {
        {"both clocks, ending at one moment",
         {{true, 0, "a"}, {false, 0, "b"}, {true, 0, "c"}, {false, 0, "d"}}},
        {"one clock, the longest wait started first",
         {{true, 0.3, "a"}, {true, 0.1, "b"}, {true, 0.2, "c"}}},
    };
    ASSERT_EQ(Time::GameTimeExact(), Time::RealTimeExact());
    for (const Case& c : cases) {
        auto* o = Make();
        std::vector<std::string> expected;
        const std::string frame = "@" + std::to_string(Time::FrameCount() + 1);
        for (const Start& st : c.starts) {
            o->StartRoutine(o->Waits(
                st.game ? WaitGameSeconds(st.seconds) : WaitRealSeconds(st.seconds), st.label));
            expected.push_back(st.label + frame);
        }
        Frame(0.32);
        EXPECT_EQ(o->log, expected) << c.label;
    }
}

// However a routine comes to its end in a resume (its last wait over, stopping itself, a nested
// routine throwing), its frames are destroyed and the scheduler lets it go at once.
TEST_F(SchedulerTest, ARoutineEndingInAResumeIsLetGoAtOnce) {
    struct Case {
        const char* label;
        Routine (Orderly::*make)(int*, std::weak_ptr<RoutineState>*);
        const char* error;
    };
    const Case cases[] = {
        {"its last wait over", &Orderly::EndsAfterAWait, nullptr},
        {"stops itself", &Orderly::StopsItself, nullptr},
        {"a nested routine throws", &Orderly::NestedThrows,
         "Exception in a routine of orderly (Tests.Orderly): nested failed"},
    };
    for (const Case& c : cases) {
        auto* o = Make();
        int ended = 0;
        std::weak_ptr<RoutineState> state;
        state = Scheduler::Get().Start(o, (o->*c.make)(&ended, &state));
        ASSERT_FALSE(state.expired()) << c.label;
        const std::int64_t escaped = EscapedExceptions::Count();
        Frame();
        EXPECT_EQ(ended, 1) << c.label;
        EXPECT_TRUE(state.expired()) << c.label;
        EXPECT_EQ(Scheduler::Get().LiveRoutines(), 0) << c.label;
        EXPECT_TRUE(o->log.empty()) << c.label << ": went on after its end";
        EXPECT_EQ(EscapedExceptions::Count() - escaped, c.error ? 1 : 0) << c.label;
        if (c.error) {
            EXPECT_TRUE(Logged().Contains(LogLevel::Error, c.error)) << c.label;
        }
    }
}

// A condition is tested when its routine's turn comes: it sees what the routines started
// before it did in the same frame, and not what later ones do.
TEST_F(SchedulerTest, AConditionSeesWhatEarlierRoutinesDidInTheSameFrame) {
    struct Case {
        const char* label;
        bool setterFirst;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"setter started first", true, {"set@1", "until@1"}},
        {"setter started second", false, {"set@1", "until@2"}},
    };
    for (const Case& c : cases) {
        auto* o = Make();
        auto set = [o] { o->flag = true; };
        if (c.setterFirst) o->StartRoutine(o->ThenDoes(set, "set"));
        o->StartRoutine(o->Waits(WaitUntil([o] { return o->flag; }), "until"));
        if (!c.setterFirst) o->StartRoutine(o->ThenDoes(set, "set"));
        const std::int64_t start = Time::FrameCount();
        Frame();
        Frame();
        std::vector<std::string> relative;
        for (const std::string& entry : o->log) {
            auto at = entry.find('@');
            relative.push_back(entry.substr(0, at + 1) + std::to_string(std::stoll(entry.substr(at + 1)) - start));
        }
        EXPECT_EQ(relative, c.expected) << c.label;
    }
}

// A routine started while the routines go on runs to its first wait at once, and that wait,
// whatever it is, ends in a later frame.
TEST_F(SchedulerTest, ARoutineStartedDuringThePassWaitsForTheNextFrame) {
    struct Case {
        const char* label;
        std::function<RoutineWait()> wait;
    };
    const Case cases[] = {
        {"next frame", [] { return NextFrame(); }},
        {"zero game seconds", [] { return WaitGameSeconds(0); }},
        {"negative real seconds", [] { return WaitRealSeconds(-1); }},
        {"condition already true", [] { return WaitUntil([] { return true; }); }},
    };
    for (const Case& c : cases) {
        auto* o = Make();
        const std::int64_t start = Time::FrameCount();
        o->StartRoutine(o->ThenDoes([o, &c] { o->StartRoutine(o->Waits(c.wait(), "late")); }, "starter"));
        Frame();
        EXPECT_EQ(o->log, (std::vector<std::string>{"starter@" + std::to_string(start + 1)})) << c.label;
        Frame();
        EXPECT_EQ(o->log.back(), "late@" + std::to_string(start + 2)) << c.label;
    }
}

// A wait begun in the update hooks, before the frame's routines phase, ends in a later frame too.
TEST_F(SchedulerTest, AWaitBegunBeforeTheRoutinesPhaseEndsInALaterFrame) {
    const std::function<RoutineWait()> waits[] = {
        [] { return WaitGameSeconds(0); },
        [] { return WaitRealSeconds(0); },
        [] { return NextFrame(); },
    };
    for (const auto& wait : waits) {
        auto go = SceneObject::Create("early");
        auto* e = go->AddComponent<EarlyStarter>();
        Frame();  // its start hook
        e->wait = wait;
        const std::int64_t start = Time::FrameCount();
        Frame();
        EXPECT_TRUE(e->log.empty());
        Frame();
        EXPECT_EQ(e->log, (std::vector<std::string>{"early@" + std::to_string(start + 2)}));
    }
}

TEST_F(SchedulerTest, ARoutineStoppedByAnEarlierOneInTheSameFrameDoesNotGoOn) {
    auto* o = Make();
    RoutineHandle victim;
    o->StartRoutine(o->ThenDoes([&] { o->StopRoutine(victim); }, "stopper"));
    victim = o->StartRoutine(o->Waits(WaitGameSeconds(0), "victim"));
    o->StartRoutine(o->Waits(WaitGameSeconds(0), "bystander"));
    Run(0.5);
    EXPECT_EQ(o->log, (std::vector<std::string>{"stopper@1", "bystander@1"}));
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_EQ(Scheduler::Get().LiveRoutines(), 0);
}

// End-of-frame waits end in start order too, also when they began in different phases.
TEST_F(SchedulerTest, FrameEndWaitsEndInStartOrder) {
    auto* o = Make();
    o->StartRoutine(o->TwoFrameEnds("first"));  // waits for the frame's end from the routines phase
    o->StartRoutine(o->Waits(WaitFrameEnd(), "second"));  // waits for it from the start
    Frame();
    EXPECT_EQ(o->log, (std::vector<std::string>{"first@1", "second@1"}));
}

// A stopped routine that was waiting a long time is let go at once, not when its wait would
// have ended.
TEST_F(SchedulerTest, AStoppedLongWaitIsLetGoWithoutWaitingForItsTime) {
    auto* o = Make();
    std::weak_ptr<RoutineState> state = o->StartRoutine(o->Forever()).State();
    o->StartRoutine(o->Waits(WaitGameSeconds(7200), "other"));
    ASSERT_FALSE(state.expired());
    o->StopAllRoutines();
    Frame();
    EXPECT_TRUE(state.expired());
    EXPECT_EQ(Scheduler::Get().LiveRoutines(), 0);
}

// A condition that throws ends its own routine only; the frame and the other routines go on.
TEST_F(SchedulerTest, AThrowingConditionEndsOnlyItsRoutine) {
    auto* o = Make();
    auto bad = o->StartRoutine(o->Waits(WaitUntil([]() -> bool { throw std::runtime_error("broken"); }), "bad"));
    o->StartRoutine(o->Waits(NextFrame(), "good"));
    Frame();
    EXPECT_EQ(o->log, (std::vector<std::string>{"good@1"}));
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Exception in a routine's wait: broken"));
}

}  // namespace
}  // namespace engine
