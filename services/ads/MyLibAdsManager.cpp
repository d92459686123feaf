/*
 * Passes ad requests to one provider out of those added to the instance. The static show calls go
 * through Pick, which filters the list with Candidates and walks it in the order of adding until a
 * provider has the format. ShowBanner stores a matching hide action, so HideBanner reaches the
 * provider that showed the banner without picking again. The consent switch lives in the
 * preferences and needs no instance.
 */
#include "services/ads/MyLibAdsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "foundation/persistence/PrefManager.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(AdsManager, "MyLib.AdsManager") {
    type.Field("_enableAds", &AdsManager::_enableAds).Field("_openAds", &AdsManager::_openAds);
}

std::function<void()> AdsManager::HideBannerAction;

namespace {

// The action is static and would otherwise outlive a static reset together with the banner it
// refers to.
[[maybe_unused]] const bool kStaticsReset = (engine::StaticReset::Register([] { AdsManager::HideBannerAction = nullptr; }), true);

bool IsAvailable(IAdsProvider& provider, EnumAdsType adsType) {
    switch (adsType) {
        case EnumAdsType::AppOpen: return provider.IsAppOpenAvailable();
        case EnumAdsType::Inter: return provider.IsInterstitialAvailable();
        case EnumAdsType::Reward: return provider.IsRewardedAvailable();
        // No format means nothing to ask about, so the provider counts as available and Pick stays
        // on the first candidate.
        case EnumAdsType::None: break;
    }
    return true;
}

}  // namespace

bool AdsManager::ConsentActive() { return PrefManager::GetBool(kConsentActiveKey, false); }
void AdsManager::ConsentActive(bool value) { PrefManager::SetBool(kConsentActiveKey, value); }
// Looks for the key and not its value, so a stored refusal also counts as set.
bool AdsManager::HaveSetupConsent() { return PrefManager::HasKey(kConsentActiveKey); }

bool AdsManager::OpenAds() {
    AdsManager* self = Instance();
    return self && self->_openAds;
}

void AdsManager::OpenAds(bool value) {
    if (AdsManager* self = Instance()) self->_openAds = value;
}

void AdsManager::AddProvider(std::shared_ptr<IAdsProvider> provider, const AdsProviderSettings& settings) {
    if (!provider) return;
    // Providers are the same when the pointers are equal, whatever they contain.
    auto same = [&](const auto& entry) { return entry.first == provider; };
    // Settings are replaced in place, so a provider added again keeps its position in the order.
    if (auto it = std::find_if(_providerVsSettings.begin(), _providerVsSettings.end(), same); it != _providerVsSettings.end())
        it->second = settings;
    else
        _providerVsSettings.emplace_back(std::move(provider), settings);
}

// One filter for every format, as the settings asset has always been read.
std::vector<std::shared_ptr<IAdsProvider>> AdsManager::Candidates() const {
    std::vector<std::shared_ptr<IAdsProvider>> out;
    // The priority is a threshold and not a rank: 1 and 3 both pass, and neither moves ahead of
    // the other.
    for (const auto& [provider, settings] : _providerVsSettings)
        if (settings.interstitialPriority > 0) out.push_back(provider);
    return out;
}

std::shared_ptr<IAdsProvider> AdsManager::Pick(EnumAdsType adsType, const char* what) {
    AdsManager* self = Instance();
    const auto candidates = self ? self->Candidates() : std::vector<std::shared_ptr<IAdsProvider>>{};
    if (candidates.empty()) {
        engine::Log::Warning(std::string("MyLib.AdsManager: there is no ad provider for ") + what);
        return nullptr;
    }
    // The walk stops on the last candidate even if it lacks the format. With two candidates and
    // neither available, current goes from 0 to 1 and the second is returned, so a show call can
    // reach a provider that has just said no.
    std::size_t current = 0;
    while (!IsAvailable(*candidates[current], adsType) && current + 1 < candidates.size()) ++current;
    return candidates[current];
}

// The shared pointer from Pick ends with this statement, so the caller gets a plain pointer that
// is valid only as long as the instance's list or another owner keeps the provider.
IAdsProvider* AdsManager::GetAdsPriority(EnumAdsType adsType) { return Pick(adsType, "this format").get(); }

// Without a provider nothing shows: a waiting caller hears false and goes on.
void AdsManager::ShowInterstitial(const std::string& interstitialType, IAdsProvider::Completed completed) {
    // The local shared pointer keeps the provider alive through the call. The callback is moved
    // only in this branch, so the other one still holds it whole.
    if (auto provider = Pick(EnumAdsType::Inter, "an interstitial")) provider->ShowInterstitial(interstitialType, std::move(completed));
    else if (completed) completed(false);
}

void AdsManager::ShowReward(const std::string& rewardType, IAdsProvider::Completed completed) {
    if (auto provider = Pick(EnumAdsType::Reward, "a rewarded ad")) provider->ShowRewarded(rewardType, std::move(completed));
    else if (completed) completed(false);
}

void AdsManager::ShowOpen(IAdsProvider::Completed completed) {
    if (auto provider = Pick(EnumAdsType::AppOpen, "an app-open ad")) provider->ShowOpen(std::move(completed));
    else if (completed) completed(false);
}

void AdsManager::ShowBanner() {
    auto provider = Pick(EnumAdsType::None, "a banner");
    if (!provider) return;
    provider->ShowBanner();
    // Held weakly: a provider gone with the facade hides nothing.
    HideBannerAction = [weak = std::weak_ptr<IAdsProvider>(provider)] {
        if (auto shown = weak.lock()) shown->HideBanner();
    };
}

void AdsManager::HideBanner() {
    if (HideBannerAction) HideBannerAction();
    // Cleared after the call, so a second HideBanner does nothing until another banner is shown.
    HideBannerAction = nullptr;
}

}  // namespace MyLib
