#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/world/WorldCamera.h"
#include "foundation/core/Singleton.h"

// Moves and zooms a set of cameras together by tweens; a new move (zoom) replaces the running
// one of each camera where it stands.
class CameraManager : public Singleton<CameraManager> {
    RINGLET_TYPE(CameraManager, Singleton<CameraManager>)
public:
    // Each camera's world position to `target` over `time` seconds of game time.
    void DoMove(engine::Vector3 target, float time);
    // Each camera's orthographic half height to `target` over `time` seconds of game time.
    void DoZoom(float target, float time);

protected:
    void OnCreate() override;

private:
    // One slot per camera; cameras added after creation get theirs on the next move or zoom.
    void FitSlots();

    std::vector<engine::Ref<engine::WorldCamera>> _cameras;
    std::vector<engine::TweenHandle> _tweenerMoves;
    std::vector<engine::TweenHandle> _tweenerZooms;
};
