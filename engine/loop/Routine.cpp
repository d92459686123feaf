#include "engine/loop/Routine.h"

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "engine/object/Script.h"

namespace engine {

RoutineWait NextFrame() { return {RoutineWait::Kind::NextFrame, 0, nullptr, nullptr}; }
RoutineWait WaitGameSeconds(double s) { return {RoutineWait::Kind::GameSeconds, s < 0 ? 0 : s, nullptr, nullptr}; }
RoutineWait WaitRealSeconds(double s) { return {RoutineWait::Kind::RealSeconds, s < 0 ? 0 : s, nullptr, nullptr}; }
RoutineWait WaitUntil(std::function<bool()> p) { return {RoutineWait::Kind::Until, 0, std::move(p), nullptr}; }
RoutineWait WaitWhile(std::function<bool()> p) { return {RoutineWait::Kind::While, 0, std::move(p), nullptr}; }
RoutineWait WaitFrameEnd() { return {RoutineWait::Kind::EndOfFrame, 0, nullptr, nullptr}; }
RoutineWait WaitCustom(std::shared_ptr<CustomWait> w) {
    return {RoutineWait::Kind::Custom, 0, nullptr, std::move(w)};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();  // made but never started
}

bool RoutineHandle::IsRunning() const { return _state && !_state->done && !_state->stopped; }

void RoutineState::DestroyFrames() {
    while (!stack.empty()) {
        auto h = stack.back();
        stack.pop_back();
        h.destroy();
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    RoutineState* s = h.promise().state;
    if (s && !s->stack.empty() && s->stack.back() == h) s->stack.pop_back();
    h.destroy();
    if (!s) return std::noop_coroutine();
    if (s->stack.empty()) {
        s->done = true;
        return std::noop_coroutine();
    }
    if (s->stopped) return std::noop_coroutine();
    return s->stack.back();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const Object* owner = state ? state->owner : nullptr;
    std::string text = "Exception in a routine of " + (owner ? owner->ToString() : std::string("?")) + ": " + what;
    EscapedExceptions::Note(text);
    Log::Error(text, owner);
    if (state) state->stopped = true;
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle) noexcept {
    if (!state) return;
    state->wait = std::move(wait);
    state->waiting = true;
    state->waitFrame = Time::FrameCount();
    if (state->wait.kind == RoutineWait::Kind::GameSeconds)
        state->deadline = Time::GameTimeExact() + state->wait.seconds;
    else if (state->wait.kind == RoutineWait::Kind::RealSeconds)
        state->deadline = Time::RealTimeExact() + state->wait.seconds;
}

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(Handle) noexcept {
    if (!state || state->stopped) {
        child.destroy();
        return std::noop_coroutine();
    }
    child.promise().state = state;
    state->stack.push_back(child);
    return child;
}

}  // namespace engine
