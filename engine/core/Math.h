/*
 * Small float helpers for clamping, interpolation, comparison and rounding, built on the standard
 * library.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Math {

inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// lo must not exceed hi, as std::clamp requires.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The inverse of Lerp: for 10, 20 and 15 it gives 0.5. Equal ends give 0 instead of a division by
// zero.
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000; the Epsilon term keeps it
    // above zero when both are 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// Rounds half to even, as the app's number texts expect.
inline float Round(float v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

}  // namespace engine::Math
