#pragma once
#include "engine/loop/ManagedScript.h"
#include "engine/ui/DesignerEvent.h"

// Tells designers when its object comes into or leaves the camera zone (CameraZoneDetector),
// testing every second frame.
class InOutCameraZoneEvent : public engine::ManagedScript {
    RINGLET_TYPE(InOutCameraZoneEvent, engine::ManagedScript)

protected:
    void Start() override;
    void OnManagedUpdate() override;

private:
    // Takes the first reading once a detector exists; answers whether it did.
    bool Init();
    void Raise(bool inZone);

    engine::ui::DesignerEvent<> _onOutCameraZone;
    engine::ui::DesignerEvent<> _onInCameraZone;
    bool _isInCamZone = false;
    bool _isInit = false;
};
