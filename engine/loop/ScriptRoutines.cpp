// Script's routine and timed-call members, defined beside the scheduler that runs them; why they
// stand apart from the rest of Script is told in engine/object/Script.h.
#include "engine/object/Script.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scheduler.h"
#include "engine/object/SceneObject.h"
#include "engine/object/ScriptRunner.h"

namespace engine {

// The loop's answer to a script's lifetime: it ends what the scheduler runs for the script.
class ScriptRoutines final : public ScriptRunner {
public:
    void EndRoutines(Script& script) override { script.StopAllRoutines(); }

    void EndAll(Script& script) override {
        script.StopAllRoutines();
        script.CancelCalls();
    }

    void Drop(Script& script) override {
        for (auto& r : script._routines) {
            r->owner = nullptr;
            Scheduler::Get().Stop(r);
        }
        Scheduler::Get().CancelTimedCalls(&script, nullptr);
    }
};

namespace {
// Installed when this library loads and kept for the whole process: scripts may still be freed
// while the process ends.
[[maybe_unused]] const bool installed = (ScriptRunner::Install(*new ScriptRoutines()), true);
}  // namespace

RoutineHandle Script::StartRoutine(Routine routine) {
    if (!IsAlive() || !Owner() || !Owner()->IsActiveInTree()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + GetName() + "' is inactive!", this);
        return {};
    }
    std::erase_if(_routines, [](auto& r) { return r->done; });
    auto state = Scheduler::Get().Start(this, std::move(routine));
    if (!state) return {};
    if (!state->done) _routines.push_back(state);
    return RoutineHandle(state);
}

void Script::StopRoutine(const RoutineHandle& handle) {
    if (!handle) return;
    Scheduler::Get().Stop(handle.State());
}

void Script::StopAllRoutines() {
    auto list = std::move(_routines);
    _routines.clear();
    for (auto& r : list) Scheduler::Get().Stop(r);
}

int Script::RunningRoutineCount() const {
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [](auto& r) { return !r->done && !r->stopped; }));
}

void Script::CallAfter(const std::string& methodName, double seconds) {
    Scheduler::Get().AddTimedCall(this, methodName, seconds, 0);
}
void Script::CallRepeating(const std::string& methodName, double seconds, double repeatRate) {
    Scheduler::Get().AddTimedCall(this, methodName, seconds, repeatRate > 0 ? repeatRate : 0);
}
void Script::CancelCalls() { Scheduler::Get().CancelTimedCalls(this, nullptr); }
void Script::CancelCalls(const std::string& m) { Scheduler::Get().CancelTimedCalls(this, &m); }
bool Script::HasPendingCall(const std::string& m) const { return Scheduler::Get().HasPendingCall(this, &m); }
bool Script::HasPendingCall() const { return Scheduler::Get().HasPendingCall(this, nullptr); }

}  // namespace engine
