#include "services/ads/AdsManager.h"

#include "engine/object/Find.h"

RINGLET_DEFINE_TYPE(AdsManager, "AdsManager") {}

AdsManager* AdsManager::Instance() { return engine::FindFirst<AdsManager>(); }
void AdsManager::OnCreate() {}
void AdsManager::Start() {}
void AdsManager::OnDestroy() {}
void AdsManager::Init() {}
int AdsManager::CountOpenGame() { return 0; }
void AdsManager::SetCountOpenGame(int) {}
bool AdsManager::IsRemoveAds() const { return false; }
void AdsManager::RemoveAds() {}
void AdsManager::ResetRemoveAds() {}
void AdsManager::TryToReInit() {}
bool AdsManager::CheckInternet() const { return true; }
void AdsManager::ShowMessage(const std::string&) {}
void AdsManager::ShowInterstitial(std::function<void()> actionDone, const std::string&, bool) {
    if (actionDone) actionDone();
}
void AdsManager::LoadInterstitial() {}
void AdsManager::OnMediationInitialized(const engine::MediationSdkConfiguration&) {}
void AdsManager::OnInterstitialLoaded(const std::string&, const engine::AdDetails&) {}
void AdsManager::OnInterstitialLoadFailed(const std::string&, const engine::AdFailure&) {}
void AdsManager::OnInterstitialDisplayed(const std::string&, const engine::AdDetails&) {}
void AdsManager::OnInterstitialDisplayFailed(const std::string&, const engine::AdFailure&, const engine::AdDetails&) {}
void AdsManager::OnInterstitialHidden(const std::string&, const engine::AdDetails&) {}
