/*
 * Raises an event for the first reading of the object's position and after that only when the
 * reading changes. Start tries to take the first reading; while there is no detector, the managed
 * update tries again each time. Once it has succeeded, the update compares new readings with the
 * stored one.
 */
#include "foundation/core/InOutCameraZoneEvent.h"

#include "engine/core/Time.h"
#include "engine/object/Transform.h"
#include "foundation/core/CameraZoneDetector.h"

RINGLET_DEFINE_TYPE(InOutCameraZoneEvent, "InOutCameraZoneEvent") {
    type.Field("_onOutCameraZone", &InOutCameraZoneEvent::_onOutCameraZone)
        .Field("_onInCameraZone", &InOutCameraZoneEvent::_onInCameraZone)
        .Field("_isInCamZone", &InOutCameraZoneEvent::_isInCamZone)
        .Field("_isInit", &InOutCameraZoneEvent::_isInit);
}

void InOutCameraZoneEvent::Start() { Init(); }

bool InOutCameraZoneEvent::Init() {
    CameraZoneDetector* detector = CameraZoneDetector::I();
    if (!detector) return false;
    _isInit = true;
    _isInCamZone = detector->IsInBound(GetTransform()->Position());
    // Raised whichever way the first reading falls, so listeners learn the starting state and not
    // just later changes.
    Raise(_isInCamZone);
    return true;
}

void InOutCameraZoneEvent::Raise(bool inZone) {
    if (inZone)
        _onInCameraZone.Invoke();
    else
        _onOutCameraZone.Invoke();
}

void InOutCameraZoneEvent::OnManagedUpdate() {
    if (!_isInit) {
        Init();
        return;
    }
    // Odd frames are skipped, so an object that enters and leaves between two even frames raises
    // nothing.
    if (engine::Time::FrameCount() % 2 != 0) return;
    CameraZoneDetector* detector = CameraZoneDetector::I();
    // Without a detector the last reading stands, and comparison goes on from it once there is one
    // again.
    if (!detector) return;
    const bool inZone = detector->IsInBound(GetTransform()->Position());
    if (inZone == _isInCamZone) return;
    _isInCamZone = inZone;
    Raise(inZone);
}
