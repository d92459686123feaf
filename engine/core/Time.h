#pragma once
#include <cstdint>

namespace engine {

// The frame's time values, as the app reads them. The engine's frame loop writes them at the
// start of every frame; everything else only reads.
class Time {
public:
    static float GameDelta() { return S().gameDelta; }
    static float RealDelta() { return S().realDelta; }
    static float GameTime() { return static_cast<float>(S().gameTime); }
    static float RealTime() { return static_cast<float>(S().realTime); }
    static double GameTimeExact() { return S().gameTime; }
    static double RealTimeExact() { return S().realTime; }
    static float RealSinceStart();
    static float FixedStep() { return S().fixedStep; }
    static float MaxDelta() { return S().maxDelta; }
    static std::int64_t FrameCount() { return S().frameCount; }
    static float Scale() { return S().scale; }
    static void SetScale(float v) { S().scale = v < 0 ? 0 : v; }
    static void SetFixedStep(float v) { S().fixedStep = v; }
    static void SetMaxDelta(float v) { S().maxDelta = v; }

    struct State {
        float gameDelta = 0;
        float realDelta = 0;
        double gameTime = 0;
        double realTime = 0;
        double startMonotonic = 0;
        float fixedStep = 0.02f;
        float maxDelta = 1.0f / 3.0f;
        std::int64_t frameCount = 0;
        float scale = 1;
    };
    // For the frame loop and for resets between tests.
    static State& S();
    static void Reset();
};

}  // namespace engine
