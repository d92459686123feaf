#include "services/ads/AdmobAOAManager.h"

#include "engine/object/Find.h"

RINGLET_DEFINE_TYPE(AdmobAOAManager, "AdmobAOAManager") {}

AdmobAOAManager* AdmobAOAManager::I() { return engine::FindFirst<AdmobAOAManager>(); }
void AdmobAOAManager::OnCreate() {}
void AdmobAOAManager::OnDestroy() {}
std::optional<std::string> AdmobAOAManager::GetID() const { return std::nullopt; }
void AdmobAOAManager::LoadAd() {}
bool AdmobAOAManager::IsReadyToShow() const { return false; }
void AdmobAOAManager::ShowAd() {}
void AdmobAOAManager::DestroyAd() {}
void AdmobAOAManager::LogResponseInfo() const {}
void AdmobAOAManager::Subscribe(const std::shared_ptr<engine::MobileAdsFullScreenAd>&) {}
