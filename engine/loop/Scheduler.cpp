#include "engine/loop/Scheduler.h"

#include <algorithm>

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/object/Script.h"
#include "engine/object/World.h"

namespace engine {
namespace {
Scheduler*& Instance() {
    static Scheduler* s = nullptr;
    return s;
}
}  // namespace

Scheduler& Scheduler::Get() {
    auto& s = Instance();
    if (!s) s = new Scheduler();
    return *s;
}

void Scheduler::Reset() {
    auto& s = Instance();
    if (!s) return;
    Scheduler* old = s;
    s = new Scheduler();
    for (auto& r : old->_routines) {
        r->stopped = true;
        if (!r->running) r->DestroyFrames();
    }
    // Destroying a waiting task's frame also destroys whoever awaited it.
    for (auto& t : old->_tasks) t.handle.destroy();
    delete old;
}

std::shared_ptr<RoutineState> Scheduler::Start(Script* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    h.promise().state = state.get();
    state->stack.push_back(h);
    _routines.push_back(state);
    Resume(state.get());
    return state;
}

void Scheduler::Resume(RoutineState* state) {
    if (state->stack.empty() || state->stopped) return;
    // An owner that destroys itself from its routine stays in memory until the frame ends (the
    // world keeps destroyed objects until then), so the routine's code may go on.
    state->running = true;
    state->stack.back().resume();
    state->running = false;
    if (state->stopped || state->stack.empty()) {
        state->DestroyFrames();
        state->done = true;
    }
}

void Scheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    state->stopped = true;
    if (!state->running) {
        state->DestroyFrames();
        state->done = true;
    }
}

bool Scheduler::IsDue(RoutineState& s) const {
    if (!s.waiting || s.waitFrame >= Time::FrameCount()) return false;
    switch (s.wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameSeconds: return Time::GameTimeExact() >= s.deadline;
        case RoutineWait::Kind::RealSeconds: return Time::RealTimeExact() >= s.deadline;
        case RoutineWait::Kind::Until: return s.wait.predicate();
        case RoutineWait::Kind::While: return !s.wait.predicate();
        case RoutineWait::Kind::Custom: return !s.wait.custom || !s.wait.custom->KeepWaiting();
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void Scheduler::RunRoutines() {
    // By index: routines started meanwhile are appended and wait for the next frame.
    std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* s = _routines[i].get();
        if (s->done || s->stopped) continue;
        bool due = false;
        try {
            due = IsDue(*s);
        } catch (const std::exception& e) {
            std::string text = std::string("Exception in a routine's wait: ") + e.what();
            EscapedExceptions::Note(text);
            Log::Error(text, s->owner);
            Stop(_routines[i]);
        }
        if (due) {
            s->waiting = false;
            Resume(s);  // the list may grow meanwhile; the state itself stays put
        }
    }
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](auto& s) { return s->done; }),
                    _routines.end());

    // Delayed calls by name.
    std::size_t n = _timedCalls.size();
    for (std::size_t i = 0; i < n && i < _timedCalls.size(); ++i) {
        auto& e = _timedCalls[i];
        if (e.cancelled) continue;
        Script* owner = e.owner.Get();
        if (!owner) {
            e.cancelled = true;
            continue;
        }
        if (e.frame >= Time::FrameCount() || Time::GameTimeExact() < e.due) continue;
        std::string method = e.method;
        if (e.repeat > 0) e.due += e.repeat, e.frame = Time::FrameCount();
        else e.cancelled = true;
        const MethodInfo* m = owner->GetType().FindMethod(method);
        if (m && m->call0) World::Guard(owner, method.c_str(), [m, owner] { m->call0(*owner); });
    }
    _timedCalls.erase(std::remove_if(_timedCalls.begin(), _timedCalls.end(), [](auto& e) { return e.cancelled; }),
                   _timedCalls.end());

    // Task continuations.
    auto tasks = std::move(_tasks);
    _tasks.clear();
    std::vector<TaskEntry> due;
    for (auto& t : tasks) {
        bool ready = false;
        if (t.wait->token.IsCancellationRequested()) {
            t.wait->cancelled = true;
            ready = true;
        } else if (t.frame < Time::FrameCount()) {
            switch (t.wait->kind) {
                case TaskWait::Kind::Frames: ready = Time::FrameCount() - t.frame >= static_cast<std::int64_t>(t.wait->amount); break;
                case TaskWait::Kind::GameSeconds: ready = Time::GameTimeExact() >= t.deadline; break;
                case TaskWait::Kind::RealSeconds: ready = Time::RealTimeExact() >= t.deadline; break;
                case TaskWait::Kind::Until:
                    try {
                        ready = t.wait->predicate();
                    } catch (...) {
                        t.wait->failure = std::current_exception();
                        ready = true;
                    }
                    break;
            }
        }
        if (ready) due.push_back(t);
        else _tasks.push_back(t);
    }
    for (auto& t : due) t.handle.resume();
}

void Scheduler::RunEndOfFrame() {
    std::vector<std::shared_ptr<RoutineState>> due;
    for (auto& s : _routines)
        if (!s->done && !s->stopped && s->waiting && s->wait.kind == RoutineWait::Kind::EndOfFrame) due.push_back(s);
    for (auto& s : due) {
        if (s->done || s->stopped) continue;
        s->waiting = false;
        Resume(s.get());
    }
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](auto& s) { return s->done; }),
                    _routines.end());
}

int Scheduler::LiveRoutines() const {
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [](auto& s) { return !s->done; }));
}

void Scheduler::AddTaskWait(TaskWait* wait, std::coroutine_handle<> h) {
    double deadline = 0;
    if (wait->kind == TaskWait::Kind::GameSeconds) deadline = Time::GameTimeExact() + wait->amount;
    if (wait->kind == TaskWait::Kind::RealSeconds) deadline = Time::RealTimeExact() + wait->amount;
    _tasks.push_back({wait, h, deadline, Time::FrameCount()});
}

void Scheduler::AddTimedCall(Script* owner, const std::string& method, double delay, double repeat) {
    if (!owner->GetType().FindMethod(method)) {
        Log::Warning("Trying to Invoke method: " + owner->GetType().fullName + "." + method + " couldn't be called.", owner);
        return;
    }
    if (delay < 0) delay = 0;
    _timedCalls.push_back({Ref<Script>(owner), owner, method, Time::GameTimeExact() + delay, repeat, false, Time::FrameCount()});
}

void Scheduler::CancelTimedCalls(Script* owner, const std::string* method) {
    for (auto& e : _timedCalls)
        if (e.ownerKey == owner && (!method || e.method == *method)) e.cancelled = true;
}

bool Scheduler::HasPendingCall(const Script* owner, const std::string* method) const {
    for (auto& e : _timedCalls)
        if (!e.cancelled && e.ownerKey == owner && (!method || e.method == *method)) return true;
    return false;
}

}  // namespace engine
