/*
 * Start deactivates the owning object, with no field to set.
 */
#include "foundation/core/DeActiveOnStart.h"

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(DeActiveOnStart, "DeActiveOnStart") {}

void DeActiveOnStart::Start() { Owner()->SetActive(false); }
