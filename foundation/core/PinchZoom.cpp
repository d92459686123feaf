/*
 * Compares the distance between two touches with that of the previous frame and moves the main
 * camera by the scaled difference. Both zoom directions end in MoveMainCamera.
 */
#include "foundation/core/PinchZoom.h"

#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/ui/Input.h"
#include "engine/world/WorldCamera.h"

RINGLET_DEFINE_TYPE(PinchZoom, "PinchZoom") {
    type.Field("_minScale", &PinchZoom::_minScale)
        .Field("_maxScale", &PinchZoom::_maxScale)
        .Field("_zoomSpeed", &PinchZoom::_zoomSpeed)
        .Field("_tmpScale", &PinchZoom::_tmpScale);
}

void PinchZoom::Update() {
    using engine::ui::Input;
    if (Input::TouchCount() != 2) return;
    const engine::ui::Touch t0 = Input::GetTouch(0);
    const engine::ui::Touch t1 = Input::GetTouch(1);
    // Taking away this frame's movement gives the finger's previous position, so no state is kept
    // between frames.
    const engine::Vector2 before0 = t0.position - t0.deltaPosition;
    const engine::Vector2 before1 = t1.position - t1.deltaPosition;
    // How much the distance between the two fingers grew since the last frame.
    const float change = (t0.position - t1.position).Magnitude() - (before0 - before1).Magnitude();
    // Both calls get a positive amount. Going from 100 to 180 pixels apart at speed 0.5 gives
    // ZoomIn(40).
    if (change > 0) ZoomIn(change * _zoomSpeed);
    else if (change < 0) ZoomOut(-change * _zoomSpeed);
}

void PinchZoom::ZoomIn(float amount) { MoveMainCamera(amount); }

void PinchZoom::ZoomOut(float amount) { MoveMainCamera(-amount); }

void PinchZoom::MoveMainCamera(float forward) {
    engine::WorldCamera* camera = engine::WorldCamera::Main();
    if (!camera) {
        if (!_reportedNoCamera) engine::Log::Warning("PinchZoom: there is no main camera to move", this);
        _reportedNoCamera = true;
        return;
    }
    // Finding a camera re-arms the warning, so a later loss is reported again.
    _reportedNoCamera = false;
    engine::Transform* t = camera->GetTransform();
    // The rotation turns the unit forward vector first; the result is then scaled.
    t->SetPosition(t->Position() + t->Rotation() * engine::Vector3::Forward() * forward);
}
