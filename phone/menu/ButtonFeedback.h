#pragma once
#include <string>

// What every button of the start and home screens does around its own work: the light haptic
// and the click sound at the tap, the analytics report of the button, and the interstitial asked
// for at a navigation point (no completion callback, capping respected).
class ButtonFeedback {
public:
    static void Click();
    static void LogButton(const std::string& buttonName);
    static void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    static void ShowInterstitial(const std::string& placement);
};
