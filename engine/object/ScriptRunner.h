#pragma once

namespace engine {

class Script;

// What a script's lifetime asks of the machinery that runs its timed routines and timed calls.
// That machinery is the loop's, and engine/loop builds on this folder, so the loop installs its
// runner here when its library loads (engine/loop/ScriptRoutines.cpp). Without the loop no
// script can have started anything, and there is nothing to end.
class ScriptRunner {
public:
    virtual ~ScriptRunner() = default;

    // The script's object became inactive: its routines end, its timed calls stay.
    virtual void EndRoutines(Script& script) = 0;
    // The script is being destroyed: its routines end and its timed calls are dropped.
    virtual void EndAll(Script& script) = 0;
    // The script's memory goes: the same, and no routine state points back at it any more.
    virtual void Drop(Script& script) = 0;

    static ScriptRunner* Installed();
    static void Install(ScriptRunner& runner);
};

}  // namespace engine
