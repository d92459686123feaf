#include "engine/loop/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Log.h"
#include "engine/object/Script.h"
#include "engine/object/World.h"

namespace engine {
namespace {
Scheduler*& Instance() {
    static Scheduler* s = nullptr;
    return s;
}

template <class W>
void SortByOrder(std::vector<W>& v) {
    auto earlier = [](const W& a, const W& b) { return a.order < b.order; };
    if (!std::is_sorted(v.begin(), v.end(), earlier)) std::sort(v.begin(), v.end(), earlier);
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
        r->queued = false;  // its lists go with the old scheduler
        r->scheduler = nullptr;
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
    state->scheduler = this;
    state->order = _nextOrder++;
    state->slot = _routines.size();
    h.promise().state = state.get();
    state->PushFrame(h);
    _routines.push_back(state);
    Resume(state.get());
    ReleaseIfFinished(state.get());
    return state;
}

void Scheduler::Resume(RoutineState* state) {
    if (!state->HasFrames() || state->stopped) return;
    // An owner that destroys itself from its routine stays in memory until the frame ends (the
    // world keeps destroyed objects until then), so the routine's code may go on.
    state->running = true;
    state->top.resume();
    state->running = false;
    if (state->stopped || !state->HasFrames()) {
        state->DestroyFrames();
        state->done = true;
    }
}

// A routine that came back from a resume stopped or at its end.
void Scheduler::Finish(RoutineState* s) {
    s->DestroyFrames();
    s->done = true;
    ReleaseIfFinished(s);
}

void Scheduler::ParkElsewhere(RoutineState& s) {
    s.waitFrame = _time.frameCount;
    switch (s.wait.kind) {
        case RoutineWait::Kind::GameSeconds:
        case RoutineWait::Kind::RealSeconds:
            // Begun before this frame's routines phase, so it may not end in it: it joins its
            // queue after the phase. Everything in the queues may end in the next phase.
            _held.push_back(
                {(s.wait.kind == RoutineWait::Kind::GameSeconds ? _time.gameTime : _time.realTime) +
                     s.wait.seconds,
                 s.order, &s});
            break;
        case RoutineWait::Kind::EndOfFrame:
            _endOfFrame.push_back({s.order, &s});
            break;
        default:
            _polledIncoming.push_back({s.order, &s});
            break;
    }
}

void Scheduler::Stop(const std::shared_ptr<RoutineState>& state) { StopState(state.get()); }

void Scheduler::StopState(RoutineState* s) {
    if (!s || s->done) return;
    s->stopped = true;
    if (s->running) return;  // its resume ends it
    s->DestroyFrames();
    s->done = true;
    if (!s->queued) Release(s);
    else if (IsTimed(*s) && Owns(s)) ++_staleTimed;  // the list lets it go when it comes up
}

bool Scheduler::Owns(const RoutineState* s) const { return s->slot < _routines.size() && _routines[s->slot].get() == s; }

void Scheduler::Unqueue(RoutineState& s) {
    s.queued = false;
    if ((s.done || s.stopped) && IsTimed(s) && _staleTimed > 0) --_staleTimed;
}

void Scheduler::Wake(RoutineState* s) {
    if (s->done || s->stopped) {
        ReleaseIfFinished(s);
        return;
    }
    Resume(s);
    ReleaseIfFinished(s);
}

void Scheduler::ReleaseIfFinished(RoutineState* s) {
    if (s->done && !s->queued) Release(s);
}

void Scheduler::Release(RoutineState* s) {
    if (!Owns(s)) return;  // one of a scheduler that was reset
    const std::size_t i = s->slot;
    std::shared_ptr<RoutineState> held = std::move(_routines[i]);
    if (i + 1 != _routines.size()) {
        _routines[i] = std::move(_routines.back());
        _routines[i]->slot = i;
    }
    _routines.pop_back();
    // `held` goes last, with the list in order: the state may end with it.
}

bool Scheduler::ConditionMet(RoutineState& s) {
    switch (s.wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Until: return s.wait.predicate();
        case RoutineWait::Kind::While: return !s.wait.predicate();
        case RoutineWait::Kind::Custom: return !s.wait.custom || !s.wait.custom->KeepWaiting();
        default: return false;
    }
}

// A condition that throws ends its routine: answers false then, and the state may be gone.
bool Scheduler::TestCondition(RoutineState* s, bool& met) {
    std::string what;
    try {
        met = ConditionMet(*s);
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    const std::string text = "Exception in a routine's wait: " + what;
    EscapedExceptions::Note(text);
    Log::Error(text, s->owner);
    Unqueue(*s);
    if (s->done) ReleaseIfFinished(s);
    else StopState(s);
    return false;
}

void Scheduler::CollectDueTimed(std::int64_t frame, std::vector<TimedWaits::Entry>& due) {
    // Waits held back from the previous frame's phase may end from this one on.
    if (!_held.empty()) {
        std::vector<TimedWaits::Entry> held;
        held.swap(_held);
        for (auto& e : held) {
            RoutineState* s = e.item;
            if (s->done || s->stopped) {
                Unqueue(*s);
                ReleaseIfFinished(s);
            } else if (s->waitFrame >= frame) {
                _held.push_back(e);
            } else {
                (s->wait.kind == RoutineWait::Kind::GameSeconds ? _gameWaits : _realWaits).Push(e.due, e.order, s);
            }
        }
    }
    const std::size_t start = due.size();
    _gameWaits.TakeDue(_time.gameTime, due);
    const std::size_t realStart = due.size();
    _realWaits.TakeDue(_time.realTime, due);
    // Each queue hands out by (due, order): the waits of one queue that fall due at one time
    // are in start order already; anything else is put in it.
    const bool oneQueue = realStart == start || realStart == due.size();
    if (due.size() - start > 1 && !(oneQueue && due[start].due == due.back().due)) SortByOrder(due);
}

void Scheduler::TakePolled(std::vector<Waiting>& polled) {
    // (A frame run from inside a routine may have added to the kept list out of order.)
    SortByOrder(_polled);
    SortByOrder(_polledIncoming);
    auto earlier = [](const Waiting& a, const Waiting& b) { return a.order < b.order; };
    if (_polledIncoming.empty()) {
        polled.swap(_polled);
    } else {
        polled.reserve(_polled.size() + _polledIncoming.size());
        std::merge(_polled.begin(), _polled.end(), _polledIncoming.begin(), _polledIncoming.end(),
                   std::back_inserter(polled), earlier);
        _polled.clear();
        _polledIncoming.clear();
    }
}

void Scheduler::DropStaleTimed() {
    std::vector<RoutineState*> dropped;
    auto stale = [](RoutineState* s) { return s->done || s->stopped; };
    auto drop = [&dropped](RoutineState* s) { dropped.push_back(s); };
    _gameWaits.RemoveIf(stale, drop);
    _realWaits.RemoveIf(stale, drop);
    for (RoutineState* s : dropped) {
        Unqueue(*s);
        ReleaseIfFinished(s);
    }
}

void Scheduler::RunRoutines() {
    const std::int64_t frame = _time.frameCount;
    _passFrame = frame;
    if (_staleTimed > 0 && _staleTimed * 2 >= _gameWaits.Size() + _realWaits.Size()) DropStaleTimed();

    // What may resume now, each list by start order: the timed waits whose time has come, and
    // every condition and frame wait. Routines started or parked meanwhile go to the lists for
    // the next frame.
    std::vector<TimedWaits::Entry> due = std::move(_dueScratch);
    due.clear();
    CollectDueTimed(frame, due);
    std::vector<Waiting> polled = std::move(_pollScratch);
    polled.clear();
    TakePolled(polled);

    // (`due` is this call's own: a frame run from inside a routine cannot move it.)
    const TimedWaits::Entry* next = due.data();
    const TimedWaits::Entry* const end = next + due.size();
    std::size_t j = 0;
    for (;;) {
        // The timed waits up to the next condition or frame wait in start order.
        const std::uint64_t until = j < polled.size() ? polled[j].order : UINT64_MAX;
        for (; next != end && next->order < until; ++next) {
            RoutineState* s = next->item;
            if (s->done || s->stopped || !s->HasFrames()) [[unlikely]] {
                Unqueue(*s);
                ReleaseIfFinished(s);
                continue;
            }
            s->queued = false;
            s->running = true;
            s->top.resume();
            s->running = false;
            // Still going and waiting again (filed by its wait): nothing more to do.
            if (s->stopped || !s->HasFrames()) [[unlikely]] {
                Finish(s);
            }
        }
        if (j == polled.size()) break;
        const Waiting w = polled[j++];
        RoutineState* s = w.state;
        if (s->done || s->stopped) {
            Unqueue(*s);
            ReleaseIfFinished(s);
            continue;
        }
        bool met = false;
        if (s->waitFrame >= frame) {
            _polled.push_back(w);  // begun in this frame: tested from the next one
            continue;
        }
        if (!TestCondition(s, met)) continue;
        if (!met) {
            _polled.push_back(w);
            continue;
        }
        Unqueue(*s);
        Wake(s);
    }
    _dueScratch = std::move(due);
    _pollScratch = std::move(polled);

    RunTimedCalls();
    RunTasks();
}

void Scheduler::RunEndOfFrame() {
    if (_endOfFrame.empty()) return;
    // Those waiting now; a routine that waits for the frame's end again waits for the next one.
    std::vector<Waiting> due = std::move(_endOfFrame);
    _endOfFrame = std::move(_endScratch);
    _endOfFrame.clear();
    SortByOrder(due);
    for (const Waiting& w : due) {
        Unqueue(*w.state);
        Wake(w.state);
    }
    due.clear();
    _endScratch = std::move(due);
}

int Scheduler::LiveRoutines() const {
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [](auto& s) { return !s->done; }));
}

// Delayed calls by name.
void Scheduler::RunTimedCalls() {
    std::size_t n = _timedCalls.size();
    for (std::size_t i = 0; i < n && i < _timedCalls.size(); ++i) {
        auto& e = _timedCalls[i];
        if (e.cancelled) continue;
        Script* owner = e.owner.Get();
        if (!owner) {
            e.cancelled = true;
            continue;
        }
        if (e.frame >= _time.frameCount || _time.gameTime < e.due) continue;
        std::string method = e.method;
        if (e.repeat > 0) e.due += e.repeat, e.frame = _time.frameCount;
        else e.cancelled = true;
        const MethodInfo* m = owner->GetType().FindMethod(method);
        if (m && m->call0) World::Guard(owner, method.c_str(), [m, owner] { m->call0(*owner); });
    }
    _timedCalls.erase(std::remove_if(_timedCalls.begin(), _timedCalls.end(), [](auto& e) { return e.cancelled; }),
                   _timedCalls.end());
}

// Task continuations.
void Scheduler::RunTasks() {
    auto tasks = std::move(_tasks);
    _tasks.clear();
    std::vector<TaskEntry> due;
    for (auto& t : tasks) {
        bool ready = false;
        if (t.wait->token.IsCancellationRequested()) {
            t.wait->cancelled = true;
            ready = true;
        } else if (t.frame < _time.frameCount) {
            switch (t.wait->kind) {
                case TaskWait::Kind::Frames: ready = _time.frameCount - t.frame >= static_cast<std::int64_t>(t.wait->amount); break;
                case TaskWait::Kind::GameSeconds: ready = _time.gameTime >= t.deadline; break;
                case TaskWait::Kind::RealSeconds: ready = _time.realTime >= t.deadline; break;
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

void Scheduler::AddTaskWait(TaskWait* wait, std::coroutine_handle<> h) {
    double deadline = 0;
    if (wait->kind == TaskWait::Kind::GameSeconds) deadline = _time.gameTime + wait->amount;
    if (wait->kind == TaskWait::Kind::RealSeconds) deadline = _time.realTime + wait->amount;
    _tasks.push_back({wait, h, deadline, _time.frameCount});
}

void Scheduler::AddTimedCall(Script* owner, const std::string& method, double delay, double repeat) {
    if (!owner->GetType().FindMethod(method)) {
        Log::Warning("Trying to Invoke method: " + owner->GetType().fullName + "." + method + " couldn't be called.", owner);
        return;
    }
    if (delay < 0) delay = 0;
    _timedCalls.push_back({Ref<Script>(owner), owner, method, _time.gameTime + delay, repeat, false, _time.frameCount});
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
