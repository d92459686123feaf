#include "services/ads/AdsManager.h"

#include "engine/loop/Routine.h"

bool AdsManager::IsCanShowAOA() { return false; }
void AdsManager::ShowAOA(bool) {}
bool AdsManager::IsCanShowAOAInGame() { return false; }
bool AdsManager::IsEnoughCappingAOA() { return false; }
void AdsManager::InitializeAppOpen() {}
void AdsManager::ShowAppOpen() {}
void AdsManager::OnAppPause(bool) {}
engine::Routine AdsManager::IE_ShowLoadingBackToGame() { co_return; }
