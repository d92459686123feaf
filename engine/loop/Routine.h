#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scheduler;
class Script;
struct RoutineState;

// A custom wait: the routine resumes once keepWaiting() answers false (tested once per frame).
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

// What a timed routine waits on; made by the free functions below and co_awaited.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, Custom };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<CustomWait> custom;
};

// A wait on time or frames alone, as the factories below make it: it converts to a RoutineWait
// to be kept or passed on, and co_awaited as it is it carries no callable parts to build, move
// and destroy on every wait.
struct PlainWait {
    RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
    double seconds = 0;
    operator RoutineWait() const { return {kind, seconds, nullptr, nullptr}; }
};

inline PlainWait NextFrame() { return {RoutineWait::Kind::NextFrame, 0}; }
// Durations are seconds; each wait lasts at least one frame and a negative one counts as zero.
// Game time stops while the time scale is 0; real time does not.
inline PlainWait WaitGameSeconds(double seconds) { return {RoutineWait::Kind::GameSeconds, seconds < 0 ? 0 : seconds}; }
inline PlainWait WaitRealSeconds(double seconds) { return {RoutineWait::Kind::RealSeconds, seconds < 0 ? 0 : seconds}; }
inline RoutineWait WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait::Kind::Until, 0, std::move(predicate), nullptr};
}
inline RoutineWait WaitWhile(std::function<bool()> predicate) {
    return {RoutineWait::Kind::While, 0, std::move(predicate), nullptr};
}
inline PlainWait WaitFrameEnd() { return {RoutineWait::Kind::EndOfFrame, 0}; }
inline RoutineWait WaitCustom(std::shared_ptr<CustomWait> wait) {
    return {RoutineWait::Kind::Custom, 0, nullptr, std::move(wait)};
}

// g++ 12 destroys a lambda temporary that stands inside a co_await expression twice: a wait's
// lambda may capture references, pointers and `this` only, or be built into a named local first
//   auto ready = Tasks::WaitUntil([op] { return op->isDone(); });  co_await ready;
// A timed routine: a coroutine owned by the component it is started on. It runs synchronously
// up to its first wait, then resumes in the routines phase of later frames (end-of-frame waits
// at the end of the frame). It ends with its component's destruction or its object's
// deactivation; `co_await` another Routine to run it nested and wait for its end.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        auto h = _handle;
        _handle = nullptr;
        return h;
    }

private:
    Handle _handle;
};

// What StartRoutine answers; stop the routine with it. A default handle stands for none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : _state(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return static_cast<bool>(_state); }
    const std::shared_ptr<RoutineState>& State() const { return _state; }
    bool operator==(const RoutineHandle& o) const { return _state == o._state; }

private:
    std::shared_ptr<RoutineState> _state;
};

}  // namespace engine

namespace engine {

// The running state of one started routine: its stack of nested coroutine frames and what the
// innermost one waits on.
struct RoutineState {
    // First what every wake and wait reads and writes, so that it shares a cache line or two.
    // The innermost frame (the one resumed) stands on its own, so that a routine without nested
    // routines needs no list.
    std::coroutine_handle<> top;
    Scheduler* scheduler = nullptr;  // the one that started it
    std::int64_t waitFrame = 0;      // frame in which a wait filed out of line began
    std::uint64_t order = 0;      // when it started: routines due together resume by it
    std::size_t slot = 0;         // its place in the scheduler's list
    bool queued = false;          // held by one of the scheduler's wait lists
    bool running = false;
    bool stopped = false;
    bool done = false;
    bool holdsCallable = false;   // wait.predicate or wait.custom is set
    RoutineWait wait;
    Script* owner = nullptr;
    std::vector<std::coroutine_handle<>> outer;  // frames waiting for a nested routine, innermost last

    bool HasFrames() const { return static_cast<bool>(top); }
    void PushFrame(std::coroutine_handle<> h) {
        if (top) outer.push_back(top);
        top = h;
    }
    void PopFrame() {
        if (outer.empty()) {
            top = nullptr;
        } else {
            top = outer.back();
            outer.pop_back();
        }
    }
    // The next wait; its callable parts are only moved when it has them.
    void TakeWait(RoutineWait&& w) {
        wait.kind = w.kind;
        wait.seconds = w.seconds;
        if (w.predicate || w.custom || holdsCallable) {
            wait.predicate = std::move(w.predicate);
            wait.custom = std::move(w.custom);
            holdsCallable = wait.predicate || wait.custom;
        }
    }
    void TakeWait(PlainWait w) {
        wait.kind = w.kind;
        wait.seconds = w.seconds;
        if (holdsCallable) {
            wait.predicate = nullptr;
            wait.custom = nullptr;
            holdsCallable = false;
        }
    }
    void DestroyFrames();
};

struct Routine::promise_type {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // co_await on a wait: the scheduler resumes the routine when it is over. The wait goes
    // straight into the routine's state; suspending hands the state to the scheduler, inline
    // (defined in Scheduler.h, which this header includes at its end).
    struct WaitAwaiter {
        RoutineState* state;
        bool await_ready() noexcept { return false; }
        inline void await_suspend(Handle) noexcept;
        void await_resume() noexcept {}
    };
    WaitAwaiter await_transform(RoutineWait w) {
        if (state) state->TakeWait(std::move(w));
        return {state};
    }
    // A plain wait keeps its own copy, so that filing it reads the kind and length the
    // routine's code gave (known where it is written) rather than reading them back.
    struct PlainWaitAwaiter {
        RoutineState* state;
        PlainWait wait;
        bool await_ready() noexcept { return false; }
        inline void await_suspend(Handle) noexcept;
        void await_resume() noexcept {}
    };
    PlainWaitAwaiter await_transform(PlainWait w) {
        if (state) state->TakeWait(w);
        return {state, w};
    }

    // co_await on a nested routine: it runs at once, and this one goes on when it ends.
    struct NestedAwaiter {
        RoutineState* state;
        Handle child;
        bool await_ready() noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle) noexcept;
        void await_resume() noexcept {}
    };
    NestedAwaiter await_transform(Routine&& r) { return {state, r.Release()}; }
};

}  // namespace engine

// Last, because it builds on everything above: the scheduler, which the wait awaiter calls inline.
#include "engine/loop/Scheduler.h"
