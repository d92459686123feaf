#pragma once
#include <functional>
#include <string>

// What the call screens do around every button: the light haptic and the click sound, the
// "ButtonClick" report and the interstitial asked for at navigation points. Each part does
// nothing when its manager is not in the scene.
class CallScreenFeedback {
public:
    // The light-impact haptic, then the click sound.
    static void Click();
    static void LogButton(const std::string& buttonName);
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    // With the capping; actionDone, when given, runs once whether or not an ad shows.
    static void ShowInterstitial(const std::string& placement, std::function<void()> actionDone = nullptr);
};
