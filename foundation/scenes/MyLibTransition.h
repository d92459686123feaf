#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Task.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/core/MyBehaviour.h"

namespace MyLib {

// The in-house library's scene change: replaces every open scene by another one, either behind
// a full-screen colour overlay that it fades in and out itself, or with the new scene's
// activation held back while the caller runs its own fade.
class Transition : public MyBehaviour {
    RINGLET_TYPE(Transition, MyBehaviour)
public:
    // Fades an overlay of `color` in over half of `duration`, loads `level` behind it and fades
    // it out over the other half (game time).
    static void LoadLevel(const std::string& level, float duration, engine::Color color);
    // Loads `sceneName` with its activation held; with isShowLoading, calls fadeIn, waits
    // `duration` (real time, in whole milliseconds), and calls fadeOut once the scene is in.
    static engine::Task<> LoadLevel(std::string sceneName, float duration, bool isShowLoading,
                                    std::function<void()> fadeIn, std::function<void()> fadeOut);

    void StartFade(const std::string& level, float duration, engine::Color fadeColor);

    // The canvas this transition draws on, made with it.
    engine::SceneObject* TransitionCanvas() const { return _canvas.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Routine RunFade(std::string level, float duration, engine::Color fadeColor);

    // Each transition keeps the canvas it made, so that one ending never removes the canvas of
    // another still under way.
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::SceneObject> _overlay;
};

}  // namespace MyLib
