#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/LifecycleComponent.h"

namespace engine {

// Timed routines belong to engine/loop (engine/loop/Routine.h); this layer only names them.
class Routine;
class RoutineHandle;
struct RoutineState;

// Base of the app's components: a behaviour that can run timed routines and delayed calls.
//
// Script is an object of this layer, but what runs its routines and timed calls is the loop's
// scheduler, and engine/loop builds on this folder, so this folder cannot call into it. The class
// is therefore split by who does the work: its type and its lifetime hooks are defined here
// (Script.cpp), and they reach the loop only through the ScriptRunner that the loop installs
// (ScriptRunner.h); the members that start, stop and ask about routines and timed calls are
// defined beside the scheduler, in engine/loop/ScriptRoutines.cpp. Code that uses them includes
// engine/loop/Routine.h and links engine_loop. The routine states stay opaque here.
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
    friend class ScriptRoutines;  // the loop's ScriptRunner
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace engine
