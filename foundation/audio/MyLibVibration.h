#pragma once
#include <cstdint>
#include <vector>

namespace MyLib {

// The phone's vibrator through the Android bridge, switched by the preference "Vibration".
// The activity and its "vibrator" service are taken on first use.
class Vibration {
public:
    Vibration() = delete;

    static constexpr const char* kPreference = "Vibration";
    // The service has no vibrate without a length; this is the length of a plain buzz.
    static constexpr std::int64_t kDefaultMilliseconds = 500;

    static bool IsVibrateEnable();
    static void IsVibrateEnable(bool enable);

    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    static bool HasVibrator() { return true; }
};

}  // namespace MyLib
