#pragma once
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/loop/Routine.h"

namespace engine {

// Base of the app's components: a behaviour that can run timed routines and delayed calls.
class MonoBehaviour : public Behaviour {
    RINGLET_TYPE(MonoBehaviour, Behaviour)
public:
    ~MonoBehaviour() override;

    // Starts a routine owned by this component; on an inactive object it logs an error and
    // answers none.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops one routine; a none handle is ignored.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    int RunningRoutineCount() const;

    // Calls the named method (declared in the type's method table) after `seconds` of game time.
    void Invoke(const std::string& methodName, float seconds);
    void InvokeRepeating(const std::string& methodName, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking(const std::string& methodName) const;
    bool IsInvoking() const;

protected:
    void OnObjectDeactivated() override;
    void OnBeforeDestroyInternal() override;

private:
    friend class Scheduler;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace engine
