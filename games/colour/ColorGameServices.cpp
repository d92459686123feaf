/*
 * Forwards the colour game's requests to the shared sound, haptic, analytics and ad managers. Each
 * function looks its manager up at the moment of the call, so nothing is kept here and managers
 * may come and go between calls.
 */
#include "games/colour/ColorGameServices.h"

#include "foundation/audio/HapticManager.h"
#include "foundation/audio/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecAdsLoader.h"
#include "services/ads/MrecBannerController.h"
#include "services/analytics/AnalyticsManager.h"

void ColorGameServices::Haptic(engine::HapticPreset preset) {
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(preset);
}

void ColorGameServices::Click() {
    if (auto* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Click);
}

void ColorGameServices::ButtonFeedback() {
    // The two halves test their own managers, so the click still sounds when there is no haptic
    // manager.
    Haptic(engine::HapticPreset::LightImpact);
    Click();
}

void ColorGameServices::LogButton(const std::string& buttonName) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent("ButtonClick", "ButtonName", buttonName);
}

void ColorGameServices::LogUseItem(const std::string& itemName) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent("Use_Item", "Item_Name", itemName);
}

void ColorGameServices::ShowInterstitial(const std::string& placement) {
    // No callback goes along and nothing is returned, so game flow can't wait here for the ad to
    // finish.
    if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, placement);
}

void ColorGameServices::ShowRewarded(std::function<void()> onReward, const std::string& placement) {
    // Without an ads manager the callback is dropped without running, so a caller must not hang
    // its only way forward on it.
    if (auto* ads = AdsManager::Instance()) ads->ShowRewarded(std::move(onReward), placement);
}

void ColorGameServices::HideCentreMrec() {
    if (auto* centre = MrecAdsLoader::I()) centre->Hide();
}

void ColorGameServices::ShowCentreMrec(bool isNewPos) {
    if (auto* centre = MrecAdsLoader::I()) centre->Show(isNewPos);
}

void ColorGameServices::ShowBanner() {
    if (auto* bottom = MrecBannerController::I()) bottom->ShowBanner();
}

void ColorGameServices::ShowSmallBanner() {
    if (auto* bottom = MrecBannerController::I()) bottom->ShowSmallBanner();
}
