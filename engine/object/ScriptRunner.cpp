/*
 * Holds the single pointer to the installed ScriptRunner, null until Install is called; a later
 * Install replaces it.
 */
#include "engine/object/ScriptRunner.h"

namespace engine {
namespace {

ScriptRunner*& Slot() {
    // A function-local static is ready at the first call, so Install also works from another
    // file's static initialiser.
    static ScriptRunner* runner = nullptr;
    return runner;
}

}  // namespace

ScriptRunner* ScriptRunner::Installed() { return Slot(); }

void ScriptRunner::Install(ScriptRunner& runner) { Slot() = &runner; }

}  // namespace engine
