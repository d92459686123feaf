#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };
template <>
struct EnumNames<HapticPreset> {
    static constexpr EnumName<HapticPreset> entries[] = {
        {HapticPreset::Selection, "Selection"}, {HapticPreset::Success, "Success"},
        {HapticPreset::Warning, "Warning"}, {HapticPreset::Failure, "Failure"},
        {HapticPreset::LightImpact, "LightImpact"}, {HapticPreset::MediumImpact, "MediumImpact"},
        {HapticPreset::HeavyImpact, "HeavyImpact"}, {HapticPreset::RigidImpact, "RigidImpact"},
        {HapticPreset::SoftImpact, "SoftImpact"}};
};

const char* ToString(HapticPreset preset);

struct HapticCall {
    enum class Kind { Preset, Constant, Stop } kind = Kind::Preset;
    HapticPreset preset = HapticPreset::Selection;
    float amplitude = 0, frequency = 0, duration = 0;  // constant vibration only
    double time = 0;                                    // Clock monotonic seconds
    std::string Describe() const;
};

// The phone's haptics: presets and constant vibration, kept in a call log, and passed on to a
// listener the host may set (which shows them). Thread-safe.
class Haptics {
public:
    static void PlayPreset(HapticPreset preset);
    // Amplitude and frequency from 0 to 1, duration in seconds; values outside are clamped with
    // a warning.
    static void PlayConstant(float amplitude, float frequency, float duration);
    static void Stop();

    static std::vector<HapticCall> Calls();
    static void SetListener(std::function<void(const HapticCall&)> listener);
    static void Reset();
};

}  // namespace engine
