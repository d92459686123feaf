/*
 * Builds the waits a task can co_await, hands them to the scheduler, and turns their outcome into
 * a normal return or an exception when the task resumes. It also reports task exceptions that
 * nobody observed.
 */
#include "engine/loop/Task.h"

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Log.h"
#include "engine/loop/Scheduler.h"

namespace engine {

// Runs when the last holder of the state lets go. Rethrowing is how the stored exception's message
// is reached, and both handlers keep it from leaving the destructor.
detail::TaskStateBase::~TaskStateBase() {
    if (!error || observed) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::string text = std::string("Unhandled exception in an async task: ") + e.what();
        EscapedExceptions::Note(text);
        Log::Error(text);
    } catch (...) {
        EscapedExceptions::Note("Unhandled exception in an async task");
        Log::Error("Unhandled exception in an async task");
    }
}

void TaskWait::await_suspend(std::coroutine_handle<> h) { Scheduler::Get().AddTaskWait(this, h); }

void TaskWait::await_resume() const {
    // A failure takes precedence over cancellation when both are set.
    if (failure) std::rethrow_exception(failure);
    if (cancelled) throw OperationCanceledException();
}

namespace Tasks {

TaskWait Delay(double seconds, DelayClock type, CancellationToken token) {
    TaskWait w;
    w.kind = type == DelayClock::RealTime ? TaskWait::Kind::RealSeconds : TaskWait::Kind::GameSeconds;
    w.amount = seconds < 0 ? 0 : seconds;
    w.token = std::move(token);
    return w;
}

TaskWait WaitFrames(int frames, CancellationToken token) {
    TaskWait w;
    w.kind = TaskWait::Kind::Frames;
    // Zero or a negative count becomes 1, so WaitFrames(-3) waits one frame.
    w.amount = frames < 1 ? 1 : frames;
    w.token = std::move(token);
    return w;
}

TaskWait Yield() { return WaitFrames(1); }

TaskWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    TaskWait w;
    w.kind = TaskWait::Kind::Until;
    w.predicate = std::move(predicate);
    w.token = std::move(token);
    return w;
}

TaskWait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    // Waits until the negated predicate holds, so it ends once p returns false.
    return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}

}  // namespace Tasks
}  // namespace engine
