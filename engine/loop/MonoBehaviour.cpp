/*
 * Passes routines and delayed calls on to the Scheduler and keeps a list of the routine states
 * this component started, so that it can stop them. Deactivating the object stops the routines but
 * cancels no delayed calls here; destruction ends both.
 */
#include "engine/loop/MonoBehaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/Scheduler.h"
#include "engine/object/GameObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(MonoBehaviour, "engine.MonoBehaviour") {}

MonoBehaviour::~MonoBehaviour() {
    // Handles share these states and may outlive the component, so the owner pointer is cleared
    // before the stop.
    for (auto& r : _routines) {
        r->owner = nullptr;
        Scheduler::Get().Stop(r);
    }
    Scheduler::Get().CancelInvokes(this, nullptr);
}

RoutineHandle MonoBehaviour::StartCoroutine(Routine routine) {
    if (!IsAlive() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + name() + "' is inactive!", this);
        return {};
    }
    // Finished states are dropped here, so the list does not grow with every start.
    std::erase_if(_routines, [](auto& r) { return r->done; });
    auto state = Scheduler::Get().Start(this, std::move(routine));
    if (!state) return {};
    if (!state->done) _routines.push_back(state);
    return RoutineHandle(state);
}

void MonoBehaviour::StopCoroutine(const RoutineHandle& handle) {
    if (!handle) return;
    Scheduler::Get().Stop(handle.State());
}

void MonoBehaviour::StopAllCoroutines() {
    // The list is moved out first, so the loop does not depend on _routines staying unchanged
    // while routines stop.
    auto list = std::move(_routines);
    _routines.clear();
    for (auto& r : list) Scheduler::Get().Stop(r);
}

int MonoBehaviour::RunningRoutineCount() const {
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [](auto& r) { return !r->done && !r->stopped; }));
}

void MonoBehaviour::Invoke(const std::string& methodName, float seconds) {
    Scheduler::Get().AddInvoke(this, methodName, seconds, 0);
}
void MonoBehaviour::InvokeRepeating(const std::string& methodName, float seconds, float repeatRate) {
    // A rate of 0 or below is passed as 0, the value Invoke uses, so the method is called once.
    Scheduler::Get().AddInvoke(this, methodName, seconds, repeatRate > 0 ? repeatRate : 0);
}
void MonoBehaviour::CancelInvoke() { Scheduler::Get().CancelInvokes(this, nullptr); }
void MonoBehaviour::CancelInvoke(const std::string& m) { Scheduler::Get().CancelInvokes(this, &m); }
bool MonoBehaviour::IsInvoking(const std::string& m) const { return Scheduler::Get().IsInvoking(this, &m); }
bool MonoBehaviour::IsInvoking() const { return Scheduler::Get().IsInvoking(this, nullptr); }

void MonoBehaviour::OnObjectDeactivated() { StopAllCoroutines(); }

void MonoBehaviour::OnBeforeDestroyInternal() {
    StopAllCoroutines();
    CancelInvoke();
}

}  // namespace engine
