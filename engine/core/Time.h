#pragma once
#include <cstdint>

namespace engine {

// The frame's time values, as the app reads them. The engine's frame loop writes them at the
// start of every frame; everything else only reads.
class Time {
public:
    static float deltaTime() { return S().deltaTime; }
    static float unscaledDeltaTime() { return S().unscaledDeltaTime; }
    static float time() { return static_cast<float>(S().time); }
    static float unscaledTime() { return static_cast<float>(S().unscaledTime); }
    static double timeAsDouble() { return S().time; }
    static double unscaledTimeAsDouble() { return S().unscaledTime; }
    static float realtimeSinceStartup();
    static float fixedDeltaTime() { return S().fixedDeltaTime; }
    static float maximumDeltaTime() { return S().maximumDeltaTime; }
    static std::int64_t frameCount() { return S().frameCount; }
    static float timeScale() { return S().timeScale; }
    static void timeScale(float v) { S().timeScale = v < 0 ? 0 : v; }
    static void fixedDeltaTime(float v) { S().fixedDeltaTime = v; }
    static void maximumDeltaTime(float v) { S().maximumDeltaTime = v; }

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
