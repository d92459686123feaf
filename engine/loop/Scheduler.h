#pragma once
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Task.h"
#include "engine/object/Ref.h"

namespace engine {

class Script;

// Resumes timed routines, task waits and delayed calls in their frame phases.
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
    bool IsDue(RoutineState& s) const;
    std::vector<std::shared_ptr<RoutineState>> _routines;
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

}  // namespace engine
