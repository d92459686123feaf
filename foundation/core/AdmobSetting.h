#pragma once
#include <string>

#include "foundation/core/AdsProviderSettings.h"

// The second ad network's record of the settings asset: its ad unit ids per format.
struct AdmobSetting : AdsProviderSettings {
    bool enable = false;
    std::string appOpenId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    bool testMode = false;

    static void DeclareFields(engine::RecordBuilder<AdmobSetting>& r) {
        DeclareProviderFields(r);
        r.Field("enable", &AdmobSetting::enable)
            .Field("appOpenId", &AdmobSetting::appOpenId)
            .Field("bannerId", &AdmobSetting::bannerId)
            .Field("interstitialId", &AdmobSetting::interstitialId)
            .Field("rewardedId", &AdmobSetting::rewardedId)
            .Field("testMode", &AdmobSetting::testMode);
    }
};
