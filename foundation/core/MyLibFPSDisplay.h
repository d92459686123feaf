#pragma once
#include <string>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/core/MonoSingleton.h"

namespace MyLib {

// Holds frames to targetFrameRate itself, through the engine's clock (the engine's own cap is
// lifted to _maxRate), and shows the measured rate every _pollingTime seconds of game time in
// fpsText, which is visible only when isDebug is on.
class FPSDisplay : public MonoSingleton<FPSDisplay> {
    RINGLET_TYPE(FPSDisplay, MonoSingleton<FPSDisplay>)
public:
    engine::Ref<engine::ui::Text> fpsText;
    float targetFrameRate = 60;
    bool isDebug = false;

protected:
    void Start() override;
    void Update() override;

private:
    // Never ends on its own: at the end of every frame it waits for the next frame's moment.
    engine::Routine FrameLimiter();

    int _maxRate = 9999;
    // The moment on the clock's real time at which the next frame may start. Kept in double
    // precision like the clock: a float would blur a frame's length after a few hours.
    double _currentFrameTime = 0;
    float _time = 0;
    float _pollingTime = 0.5f;
    int _frameCount = 0;
    std::string _display = "{0} FPS";
};

}  // namespace MyLib
