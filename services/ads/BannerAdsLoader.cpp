/*
 * Forwards enabling and disabling to the AdsManager, does nothing without one, and keeps no state
 * itself.
 */
#include "services/ads/BannerAdsLoader.h"

#include "services/ads/AdsManager.h"

RINGLET_DEFINE_TYPE(BannerAdsLoader, "BannerAdsLoader") {}

void BannerAdsLoader::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void BannerAdsLoader::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}
