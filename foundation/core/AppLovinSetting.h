/*
 * Adds a key, ad unit ids and two switches to the priorities and debug flag inherited from
 * AdsProviderSettings, and declares them all for serialisation.
 */
#pragma once
#include <string>

#include "foundation/core/AdsProviderSettings.h"

// The mediation network's record of the settings asset: its key and ad unit ids.
struct AppLovinSetting : AdsProviderSettings {
    bool enable = false;
    std::string keyId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    std::string appOpenId;
    bool testMode = false;

    static void DeclareFields(engine::RecordBuilder<AppLovinSetting>& r) {
        // Called first so that the shared fields lead the record. T is deduced from r, which turns
        // the base's member pointers into AppLovinSetting ones.
        DeclareProviderFields(r);
        r.Field("enable", &AppLovinSetting::enable)
            .Field("keyId", &AppLovinSetting::keyId)
            .Field("bannerId", &AppLovinSetting::bannerId)
            .Field("interstitialId", &AppLovinSetting::interstitialId)
            .Field("rewardedId", &AppLovinSetting::rewardedId)
            .Field("appOpenId", &AppLovinSetting::appOpenId)
            .Field("testMode", &AppLovinSetting::testMode);
    }
};
