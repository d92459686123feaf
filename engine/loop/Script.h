#pragma once
#include <string>
#include <vector>

#include "engine/object/LifecycleComponent.h"
#include "engine/loop/Routine.h"

namespace engine {

// Base of the app's components: a behaviour that can run timed routines and delayed calls.
class Script : public LifecycleComponent {
    RINGLET_TYPE(Script, LifecycleComponent)
public:
    ~Script() override;

    // Starts a routine owned by this component; on an inactive object it logs an error and
    // answers none.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine; a none handle is ignored.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    int RunningRoutineCount() const;

    // Calls the named method (declared in the type's method table) after `seconds` of game time
    // (at least one frame; a negative delay counts as zero), then every `repeatRate` seconds.
    void CallAfter(const std::string& methodName, double seconds);
    void CallRepeating(const std::string& methodName, double seconds, double repeatRate);
    void CancelCalls();
    void CancelCalls(const std::string& methodName);
    bool HasPendingCall(const std::string& methodName) const;
    bool HasPendingCall() const;

protected:
    void OnObjectDeactivated() override;
    void OnBeforeDestroyInternal() override;

private:
    friend class Scheduler;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace engine
