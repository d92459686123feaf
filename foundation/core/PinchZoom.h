#pragma once
#include "foundation/core/MyBehaviour.h"

// Turns a two-finger pinch into a move of the main camera along its own forward axis: spreading
// the fingers moves it forward, pinching them moves it back, by the change of the distance
// between the fingers (screen pixels) times _zoomSpeed. The travel is not limited.
class PinchZoom : public MyBehaviour {
    RINGLET_TYPE(PinchZoom, MyBehaviour)
public:
    // Move the main camera forward (ZoomIn) or back (ZoomOut) by `amount` world units.
    void ZoomIn(float amount);
    void ZoomOut(float amount);

protected:
    void Update() override;

private:
    void MoveMainCamera(float forward);

    float _minScale = 0;
    float _maxScale = 0;
    float _zoomSpeed = 0;
    float _tmpScale = 1;
    // A missing main camera is reported once, not at every frame of a pinch.
    bool _reportedNoCamera = false;
};
