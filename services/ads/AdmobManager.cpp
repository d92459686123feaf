#include "services/ads/AdmobManager.h"

#include "engine/object/Find.h"

RINGLET_DEFINE_TYPE(AdmobManager, "AdmobManager") {}

AdmobManager* AdmobManager::Instance() { return engine::FindFirst<AdmobManager>(); }
void AdmobManager::OnCreate() {}
void AdmobManager::Start() {}
void AdmobManager::OnDestroy() {}
void AdmobManager::Init() {}
void AdmobManager::LoadInterstitial() {}
void AdmobManager::DestroyInterstitial() {}
bool AdmobManager::IsCanShowInterstitial() const { return false; }
void AdmobManager::ShowInterstitial(std::function<void()> actionDone, const std::string&, bool) {
    if (actionDone) actionDone();
}
void AdmobManager::ChangeInterstitailToNormalID() {}
void AdmobManager::LoadRewarded() {}
void AdmobManager::DestroyRewarded() {}
void AdmobManager::ShowRewarded(std::function<void()>, const std::string&) {}
void AdmobManager::LogAdRevenueAdmob(const engine::MobileAdsAdValue&, const std::optional<engine::MobileAdsResponseInfo>&) {}
bool AdmobManager::IsCanShowAOAWhenBackToGame() const { return true; }
void AdmobManager::SetIsCanShowAOAWhenBackToGame(bool) {}
void AdmobManager::SubscribeInterstitial(const std::shared_ptr<engine::MobileAdsFullScreenAd>&) {}
void AdmobManager::SubscribeRewarded(const std::shared_ptr<engine::MobileAdsFullScreenAd>&) {}
