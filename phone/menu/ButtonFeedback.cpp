/*
 * Passes a button's side effects on to the haptic, sound, analytics and ad managers, looking each
 * one up at the call and skipping it when it is absent.
 */
#include "phone/menu/ButtonFeedback.h"

#include "engine/device/Haptics.h"
#include "foundation/audio/HapticManager.h"
#include "foundation/audio/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

void ButtonFeedback::Click() {
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(engine::HapticPreset::LightImpact);
    if (auto* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Click);
}

// Buttons reported this way share one event and differ only in its ButtonName parameter.
void ButtonFeedback::LogButton(const std::string& buttonName) { LogEvent("ButtonClick", "ButtonName", buttonName); }

void ButtonFeedback::LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent(eventName, paramName, paramValue);
}

void ButtonFeedback::ShowInterstitial(const std::string& placement) {
    if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, placement);
}
