/*
 * Forwards each request to the manager concerned, looked up anew on every call, so nothing is
 * cached between scenes.
 */
#include "phone/calls/CallScreenFeedback.h"

#include "engine/device/Haptics.h"
#include "foundation/audio/HapticManager.h"
#include "foundation/audio/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

void CallScreenFeedback::Click() {
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(engine::HapticPreset::LightImpact);
    if (auto* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Click);
}

// LogButton("PanelEndCall_Hide") is reported as ButtonClick(ButtonName=PanelEndCall_Hide).
void CallScreenFeedback::LogButton(const std::string& buttonName) { LogEvent("ButtonClick", "ButtonName", buttonName); }

void CallScreenFeedback::LogEvent(const std::string& eventName) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent(eventName);
}

void CallScreenFeedback::LogEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent(eventName, paramName, paramValue);
}

void CallScreenFeedback::ShowInterstitial(const std::string& placement, std::function<void()> actionDone) {
    if (auto* ads = AdsManager::Instance()) {
        // The callback is handed over to the ads manager, which is then the one to run it. The
        // return keeps the fallback below from touching the moved-from callback.
        ads->ShowInterstitial(std::move(actionDone), placement);
        return;
    }
    // With no ads manager the navigation waiting on the callback must still go ahead, so it runs
    // at once.
    if (actionDone) actionDone();
}
