/*
 * Forwards a script's deactivation, destruction and release to the installed ScriptRunner, and
 * does nothing when none is installed.
 */
#include "engine/object/Script.h"

#include "engine/object/ScriptRunner.h"

namespace engine {

RINGLET_DEFINE_TYPE(Script, "engine.Script") {}

// Drop gets a reference to a script whose derived parts are already destroyed, so it must not
// count on them.
Script::~Script() {
    if (ScriptRunner* runner = ScriptRunner::Installed()) runner->Drop(*this);
}

void Script::OnObjectDeactivated() {
    if (ScriptRunner* runner = ScriptRunner::Installed()) runner->EndRoutines(*this);
}

void Script::OnBeforeDestroyInternal() {
    if (ScriptRunner* runner = ScriptRunner::Installed()) runner->EndAll(*this);
}

}  // namespace engine
