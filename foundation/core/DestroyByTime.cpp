/*
 * Start passes the owning object to the engine's Destroy together with _timeDelay.
 */
#include "foundation/core/DestroyByTime.h"

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(DestroyByTime, "DestroyByTime") { type.Field("_timeDelay", &DestroyByTime::_timeDelay); }

void DestroyByTime::Start() { engine::Object::Destroy(Owner(), _timeDelay); }
