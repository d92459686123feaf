/*
 * Enabling a script puts it on the managed-update list and disabling takes it off.
 */
#include "engine/loop/ManagedScript.h"

#include "engine/loop/ManagedUpdates.h"

namespace engine {

RINGLET_DEFINE_TYPE(ManagedScript, "engine.ManagedScript") {}

void ManagedScript::OnEnable() { ManagedUpdates::Add(this); }

void ManagedScript::OnDisable() { ManagedUpdates::Remove(this); }

}  // namespace engine
