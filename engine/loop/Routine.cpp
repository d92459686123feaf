/*
 * Moves control between the nested frames of a started routine and frees them. Awaiting a routine
 * pushes its frame and enters it at once; when a frame ends, it is popped and destroyed, and the
 * frame beneath resumes unless the routine was stopped. An exception stops the whole routine, so
 * the awaiting frames are not resumed.
 */
#include "engine/loop/Routine.h"

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Log.h"
#include "engine/object/Script.h"

namespace engine {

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
    while (top) {
        // Popped before it is destroyed, so top does not name a dead frame while the frame's
        // locals are destroyed.
        auto h = top;
        PopFrame();
        h.destroy();
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    RoutineState* s = h.promise().state;
    if (s && s->top == h) s->PopFrame();
    // This awaiter lives in the frame being destroyed, so from here on only the local s is used.
    h.destroy();
    if (!s) return std::noop_coroutine();
    if (!s->top) {
        s->done = true;
        return std::noop_coroutine();
    }
    if (s->stopped) return std::noop_coroutine();
    return s->top;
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

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(Handle) noexcept {
    if (!state || state->stopped) {
        child.destroy();
        return std::noop_coroutine();
    }
    child.promise().state = state;
    state->PushFrame(child);
    return child;
}

}  // namespace engine
