/*
 * OnCreate turns the camera's half height and aspect into a full width and height and adds the
 * margin once; IsInBound halves that size around the camera's present position, so each side gets
 * half of the margin. A zoom or a change of aspect after creation does not alter the size.
 */
#include "foundation/core/CameraZoneDetector.h"

#include "engine/core/Log.h"
#include "engine/object/Transform.h"

RINGLET_DEFINE_TYPE(CameraZoneDetector, "CameraZoneDetector") {
    type.Field("_camera", &CameraZoneDetector::_camera)
        .Field("_sizeExtend", &CameraZoneDetector::_sizeExtend)
        .Field("_cameraSize", &CameraZoneDetector::_cameraSize);
}

void CameraZoneDetector::OnCreate() {
    Super::OnCreate();
    // Only the instance that I() answers goes on to measure.
    if (I() != this) return;
    if (!_camera) {
        engine::Log::Warning("CameraZoneDetector: there is no camera to measure", this);
        return;
    }
    const float halfHeight = _camera->HalfHeight();
    _cameraSize.y = 2 * halfHeight + _sizeExtend.y;
    _cameraSize.x = 2 * halfHeight * _camera->Aspect() + _sizeExtend.x;
}

bool CameraZoneDetector::IsInBound(engine::Vector3 posCheck) const {
    // Without a camera there is no centre to measure from, so every point is out.
    if (!_camera) return false;
    const engine::Vector3 centre = _camera->GetTransform()->Position();
    const float halfWidth = _cameraSize.x / 2;
    const float halfHeight = _cameraSize.y / 2;
    // Only x and y are compared; the depth of the point plays no part.
    return posCheck.x > centre.x - halfWidth && posCheck.x < centre.x + halfWidth &&
           posCheck.y > centre.y - halfHeight && posCheck.y < centre.y + halfHeight;
}
