#include "services/ads/AdsManager.h"

void AdsManager::ShowRewarded(std::function<void()>, const std::string&) {}
void AdsManager::LoadRewardedAd() {}
void AdsManager::SetUpRewarded() {}
void AdsManager::OnRewardedLoaded(const std::string&, const engine::AdDetails&) {}
void AdsManager::OnRewardedLoadFailed(const std::string&, const engine::AdFailure&) {}
void AdsManager::OnRewardedDisplayed(const std::string&, const engine::AdDetails&) {}
void AdsManager::OnRewardedDisplayFailed(const std::string&, const engine::AdFailure&, const engine::AdDetails&) {}
void AdsManager::OnRewardedClicked(const std::string&, const engine::AdDetails&) {}
void AdsManager::OnRewardedReceivedReward(const std::string&, const engine::MediationReward&, const engine::AdDetails&) {}
void AdsManager::OnRewardedHidden(const std::string&, const engine::AdDetails&) {}
