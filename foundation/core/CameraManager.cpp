/*
 * Moves or zooms all listed cameras together, keeping one tween of each kind per camera at the
 * same index as in _cameras.
 */
#include "foundation/core/CameraManager.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

RINGLET_DEFINE_TYPE(CameraManager, "CameraManager") { type.Field("_cameras", &CameraManager::_cameras); }

void CameraManager::OnCreate() {
    Super::OnCreate();
    FitSlots();
}

void CameraManager::FitSlots() {
    _tweenerMoves.resize(_cameras.size());
    _tweenerZooms.resize(_cameras.size());
}

void CameraManager::DoMove(engine::Vector3 target, float time) {
    // Sizes the slots again in case the list has changed since OnCreate, as the loop indexes both
    // by i.
    FitSlots();
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        // Killed before the null check, so an emptied slot drops its old tween too, and a new move
        // does not compete with the last.
        _tweenerMoves[i].Kill();
        engine::WorldCamera* camera = _cameras[i].Get();
        if (!camera) continue;
        _tweenerMoves[i] = engine::Tween::Position(camera->GetTransform(), target, time);
    }
}

void CameraManager::DoZoom(float target, float time) {
    FitSlots();
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        _tweenerZooms[i].Kill();
        engine::WorldCamera* camera = _cameras[i].Get();
        if (!camera) continue;
        _tweenerZooms[i] = engine::Tween::To(
            camera, [camera] { return camera->HalfHeight(); }, [camera](float size) { camera->SetHalfHeight(size); },
            target, time);
    }
}
