#pragma once
#include "engine/core/Vector.h"
#include "engine/object/Ref.h"
#include "engine/world/WorldCamera.h"
#include "foundation/core/Singleton.h"

// The zone a camera sees, widened by a margin, and whether a point lies inside it. The zone's
// size is taken once, when the detector is created; its centre follows the camera.
class CameraZoneDetector : public Singleton<CameraZoneDetector> {
    RINGLET_TYPE(CameraZoneDetector, Singleton<CameraZoneDetector>)
public:
    // Strictly inside: a point on the zone's edge is out.
    bool IsInBound(engine::Vector3 posCheck) const;
    engine::Vector2 CameraSize() const { return _cameraSize; }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::WorldCamera> _camera;
    engine::Vector2 _sizeExtend;
    engine::Vector2 _cameraSize;
};
