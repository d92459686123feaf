#pragma once
#include <functional>
#include <string>

#include "engine/device/Haptics.h"

// What the colour game asks of the managers and services, each call doing nothing while its
// manager is absent: feedback, analytics, ads and the two ad zones.
class ColorGameServices {
public:
    ColorGameServices() = delete;

    static void Haptic(engine::HapticPreset preset);
    // The click sound of every button.
    static void Click();
    // The light haptic and the click sound that start most button handlers.
    static void ButtonFeedback();
    // "ButtonClick" with "ButtonName".
    static void LogButton(const std::string& buttonName);
    // "Use_Item" with "Item_Name".
    static void LogUseItem(const std::string& itemName);
    static void ShowInterstitial(const std::string& placement);
    // `onReward` runs only when the reward is earned.
    static void ShowRewarded(std::function<void()> onReward, const std::string& placement);

    // The centre medium rectangle: hidden, or shown (at its computed point when isNewPos).
    static void HideCentreMrec();
    static void ShowCentreMrec(bool isNewPos);
    // The bottom ad zone with its rotation, or the native banner alone.
    static void ShowBanner();
    static void ShowSmallBanner();
};
