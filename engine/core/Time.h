#pragma once
#include <cstdint>

namespace engine {

// The frame's time values, as the app reads them. The engine's frame loop writes them at the
// start of every frame; everything else only reads.
class Time {
public:
    static float GameDelta() { return S().deltaTime; }
    static float RealDelta() { return S().unscaledDeltaTime; }
    static float GameTime() { return static_cast<float>(S().time); }
    static float RealTime() { return static_cast<float>(S().unscaledTime); }
    static double GameTimeExact() { return S().time; }
    static double RealTimeExact() { return S().unscaledTime; }
    static float RealSinceStart();
    static float FixedStep() { return S().fixedDeltaTime; }
    static float MaxDelta() { return S().maximumDeltaTime; }
    static std::int64_t FrameCount() { return S().frameCount; }
    static float Scale() { return S().timeScale; }
    static void SetScale(float v) { S().timeScale = v < 0 ? 0 : v; }
    static void SetFixedStep(float v) { S().fixedDeltaTime = v; }
    static void SetMaxDelta(float v) { S().maximumDeltaTime = v; }

    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        double startMonotonic = 0;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        std::int64_t frameCount = 0;
        float timeScale = 1;
    };
    // For the frame loop and for resets between tests.
    static State& S();
    static void Reset();
};

}  // namespace engine
