/*
 * Picks the remote key by the user's group on each call, so a changed group takes effect at the
 * next question. The switch and the capping time are answered separately, and a caller has to ask
 * both.
 */
#include "services/ads/InterstitialRules.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/RemoteConfigControl.h"

bool InterstitialRules::IsOn() {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    if (!remote) {
        engine::Log::Warning("InterstitialRules: there is no RemoteConfigControl; interstitials stay off.");
        return false;
    }
    return remote->GetBool(AppsFlyerManager::IsUserOrganic() ? EnumRemoteVariable::inter_ad_on_off_user_organic
                                                             : EnumRemoteVariable::inter_ad_on_off_user_paid);
}

float InterstitialRules::CappingSeconds() {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    // A capping time of 0 lets requests pass; without a configuration it is IsOn that refuses.
    if (!remote) return 0;
    const auto seconds =
        remote->GetLong(AppsFlyerManager::IsUserOrganic() ? EnumRemoteVariable::inter_ad_capping_time_user_organic
                                                          : EnumRemoteVariable::inter_ad_capping_time_user_paid);
    return static_cast<float>(std::max<std::int64_t>(0, seconds));
}

bool InterstitialRules::IsCappingPassed(float timeCloseAds) {
    // Example: closed at 100 s with 30 s of capping, this is false at 129.9 and true from 130.
    return engine::Time::RealSinceStart() >= timeCloseAds + CappingSeconds();
}
