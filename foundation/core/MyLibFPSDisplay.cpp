/*
 * Paces frames and measures their rate. Start launches a routine that waits at each frame's end
 * for a moment on the clock, while Update separately counts frames and game time and writes the
 * rate once a window is full. The two share no counters.
 */
#include "foundation/core/MyLibFPSDisplay.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/device/AppEnvironment.h"
#include "engine/object/SceneObject.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(FPSDisplay, "MyLib.FPSDisplay") {
    type.Field("fpsText", &FPSDisplay::fpsText)
        .Field("targetFrameRate", &FPSDisplay::targetFrameRate)
        .Field("isDebug", &FPSDisplay::isDebug)
        .Field("_maxRate", &FPSDisplay::_maxRate)
        .Field("_currentFrameTime", &FPSDisplay::_currentFrameTime)
        .Field("_time", &FPSDisplay::_time)
        .Field("_pollingTime", &FPSDisplay::_pollingTime)
        .Field("_frameCount", &FPSDisplay::_frameCount)
        .Field("_display", &FPSDisplay::_display);
}

void FPSDisplay::Start() {
    Super::Start();
    StartRoutine(FrameLimiter());
    if (engine::ui::Text* label = fpsText.Get()) label->Owner()->SetActive(isDebug);
}

engine::Routine FPSDisplay::FrameLimiter() {
    engine::AppEnvironment::SetVSyncCount(0);
    engine::AppEnvironment::SetTargetFrameRate(_maxRate);
    _currentFrameTime = engine::Clock::Get().Monotonic();
    for (;;) {
        co_await engine::WaitFrameEnd();
        // Written as a negation so that NaN is caught along with zero and negative rates.
        if (!(targetFrameRate > 0)) {
            // No rate to hold (a frame would last forever): frames run unlimited until one is set.
            _currentFrameTime = engine::Clock::Get().Monotonic();
            continue;
        }
        // Steps from the previous moment, not from now, so one late frame does not shift the
        // schedule: at 50 per second the moments stay 0.02 s apart.
        _currentFrameTime += 1.0 / targetFrameRate;
        engine::Clock::Get().WaitUntil(_currentFrameTime);
    }
}

void FPSDisplay::Update() {
    _frameCount += 1;
    _time += engine::Time::GameDelta();
    if (_time < _pollingTime) return;
    // std::nearbyint rounds in the default mode, to nearest with halves to the even number.
    const int rate = static_cast<int>(std::nearbyint(static_cast<float>(_frameCount) / _time));
    if (engine::ui::Text* label = fpsText.Get()) label->SetText(engine::Format(_display, rate));
    // The count restarts while the time keeps its excess: 0.5625 s with a 0.5 s window leaves
    // 0.0625 s.
    _frameCount = 0;
    _time -= _pollingTime;
}

}  // namespace MyLib
