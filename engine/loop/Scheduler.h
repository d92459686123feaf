#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/DueQueue.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Task.h"
#include "engine/object/Ref.h"

namespace engine {

class Script;

// Resumes timed routines, task waits and delayed calls in their frame phases.
//
// Routines due in one frame resume in the order they were started, whatever they waited on.
// Timed waits sit in queues by due time, so the ones still to come cost nothing per frame;
// condition and frame waits are tested every frame, each when its turn in that order comes,
// so that it sees what the routines before it did in the same frame.
class Scheduler {
public:
    static Scheduler& Get();
    static void Reset();

    std::shared_ptr<RoutineState> Start(Script* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    // Runs the innermost frame of a routine and tidies up after it.
    void Resume(RoutineState* state);

    void AddTaskWait(TaskWait* wait, std::coroutine_handle<> h);
    void AddTimedCall(Script* owner, const std::string& method, double delay, double repeat);
    void CancelTimedCalls(Script* owner, const std::string* method);
    bool HasPendingCall(const Script* owner, const std::string* method) const;

    void RunRoutines();    // routines phase: everything but end-of-frame waits
    void RunEndOfFrame();  // end-of-frame waits
    int LiveRoutines() const;
    int PendingTasks() const { return static_cast<int>(_tasks.size()); }

private:
    friend struct Routine::promise_type::WaitAwaiter;
    friend struct Routine::promise_type::PlainWaitAwaiter;
    // A routine suspends on the wait in its state (`kind` and `seconds` are that wait's): it is
    // filed where that wait is checked.
    void Park(RoutineState& state, RoutineWait::Kind kind, double seconds);
    void ParkElsewhere(RoutineState& state);

    // A routine on one of the wait lists, with its start order.
    struct Waiting {
        std::uint64_t order;
        RoutineState* state;
    };
    using TimedWaits = DueQueue<RoutineState*>;

    static bool IsTimed(const RoutineState& s) {
        return s.wait.kind == RoutineWait::Kind::GameSeconds || s.wait.kind == RoutineWait::Kind::RealSeconds;
    }
    static bool ConditionMet(RoutineState& s);
    void StopState(RoutineState* s);
    void Unqueue(RoutineState& s);
    void Wake(RoutineState* s);
    void Finish(RoutineState* s);
    void ReleaseIfFinished(RoutineState* s);
    void Release(RoutineState* s);
    bool Owns(const RoutineState* s) const;
    void CollectDueTimed(std::int64_t frame, std::vector<TimedWaits::Entry>& due);
    void TakePolled(std::vector<Waiting>& polled);
    bool TestCondition(RoutineState* s, bool& met);
    void DropStaleTimed();
    void RunTimedCalls();
    void RunTasks();

    const Time::State& _time = Time::S();  // the same object for the whole process
    // Every routine that has not finished, or whose finished state a wait list still holds; each
    // state knows its slot here.
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::uint64_t _nextOrder = 0;
    TimedWaits _gameWaits;
    TimedWaits _realWaits;
    std::size_t _staleTimed = 0;            // stopped routines the timed queues still hold
    std::vector<TimedWaits::Entry> _held;   // timed waits begun in this frame before its routines phase
    std::int64_t _passFrame = -1;           // the frame of the latest routines phase
    std::vector<Waiting> _polled;           // condition and frame waits, by start order
    std::vector<Waiting> _polledIncoming;   // begun since the last routines phase
    std::vector<Waiting> _endOfFrame;
    // Kept between frames for their capacity.
    std::vector<TimedWaits::Entry> _dueScratch;
    std::vector<Waiting> _pollScratch;
    std::vector<Waiting> _endScratch;

    struct TaskEntry {
        TaskWait* wait;
        std::coroutine_handle<> handle;
        double deadline;
        std::int64_t frame;
    };
    std::vector<TaskEntry> _tasks;
    struct TimedCall {
        Ref<Script> owner;
        const Script* ownerKey;
        std::string method;
        double due;
        double repeat;
        bool cancelled;
        std::int64_t frame;
    };
    std::vector<TimedCall> _timedCalls;
};

// Inline: every wait of every routine goes through here. The common case, a timed wait begun
// in or after the routines phase, goes straight to its queue; the rest is filed out of line.
// (Only the waits filed out of line read the frame a wait began in.)
[[gnu::always_inline]] inline void Scheduler::Park(RoutineState& s, RoutineWait::Kind kind,
                                                   double seconds) {
    s.queued = true;
    if ((kind == RoutineWait::Kind::GameSeconds || kind == RoutineWait::Kind::RealSeconds) &&
        _time.frameCount <= _passFrame) [[likely]] {
        const bool game = kind == RoutineWait::Kind::GameSeconds;
        (game ? _gameWaits : _realWaits)
            .Push((game ? _time.gameTime : _time.realTime) + seconds, s.order, &s);
        return;
    }
    ParkElsewhere(s);
}

// A stopped routine is filed nowhere: it ends as its resume returns (and its scheduler may be
// gone, after a reset).
[[gnu::always_inline]] inline void Routine::promise_type::WaitAwaiter::await_suspend(Handle) noexcept {
    if (state && !state->stopped && state->scheduler)
        state->scheduler->Park(*state, state->wait.kind, state->wait.seconds);
}
[[gnu::always_inline]] inline void Routine::promise_type::PlainWaitAwaiter::await_suspend(
    Handle) noexcept {
    if (state && !state->stopped && state->scheduler)
        state->scheduler->Park(*state, wait.kind, wait.seconds);
}

}  // namespace engine
