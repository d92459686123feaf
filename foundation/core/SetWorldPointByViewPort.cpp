/*
 * At start, converts the configured viewport point to a world point through the main camera and
 * moves the object there; without a main camera the object keeps its position.
 */
#include "foundation/core/SetWorldPointByViewPort.h"

#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/world/WorldCamera.h"

RINGLET_DEFINE_TYPE(SetWorldPointByViewPort, "SetWorldPointByViewPort") {
    type.Field("_viewPos", &SetWorldPointByViewPort::_viewPos);
}

void SetWorldPointByViewPort::Start() {
    engine::WorldCamera* camera = engine::WorldCamera::Main();
    if (!camera) {
        engine::Log::Warning("SetWorldPointByViewPort: there is no main camera to place this object by", this);
        return;
    }
    engine::Vector3 point = camera->ViewportToWorld({_viewPos.x, _viewPos.y, 0});
    // The conversion's own z is dropped, so the camera's depth does not carry over to the object.
    point.z = 0;
    GetTransform()->SetPosition(point);
}
