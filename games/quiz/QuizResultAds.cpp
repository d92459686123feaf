/*
 * Switches the centre rectangle and the bottom banner together, with GiveZoneBack reversing
 * ShowOverResult; either one is skipped alone when its instance is null.
 */
#include "games/quiz/QuizResultAds.h"

#include "services/ads/MrecAdsLoader.h"
#include "services/ads/MrecBannerController.h"

void QuizResultAds::ShowOverResult() {
    if (MrecAdsLoader* mrec = MrecAdsLoader::I()) mrec->Show(true);
    if (MrecBannerController* banner = MrecBannerController::I()) banner->ShowSmallBanner();
}

void QuizResultAds::GiveZoneBack() {
    if (MrecAdsLoader* mrec = MrecAdsLoader::I()) mrec->Hide();
    if (MrecBannerController* banner = MrecBannerController::I()) banner->ShowBanner();
}
