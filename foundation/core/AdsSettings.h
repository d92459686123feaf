/*
 * Gathers the ads settings into one serialised record made of smaller records, with separate iOS
 * and Android copies for each provider. DeclareFields ties each document key to a member.
 */
#pragma once
#include <cstdint>

#include "engine/object/Serial.h"
#include "foundation/core/AdmobSetting.h"
#include "foundation/core/AppLovinSetting.h"
#include "foundation/core/VideoAdsSetting.h"

// The ads part of the settings asset: how many game overs pass between interstitials, and one
// record per provider and platform. No code reads them.
struct AdsSettings {
    // A record of its own, so its two numbers sit together under one key of the parent.
    struct GameOverRange {
        std::int32_t min = 0;
        std::int32_t max = 0;

        static void DeclareFields(engine::RecordBuilder<GameOverRange>& r) {
            r.Field("min", &GameOverRange::min).Field("max", &GameOverRange::max);
        }
    };

    GameOverRange minAndMaxGameOversBetweenInterstitialAds;
    AdmobSetting iosAdmobSetting;
    AdmobSetting androidAdmobSetting;
    VideoAdsSetting iosVideoAdsSetting;
    VideoAdsSetting androidVideoAdsSetting;
    AppLovinSetting iosAppLovinSetting;
    AppLovinSetting androidAppLovinSetting;

    static void DeclareFields(engine::RecordBuilder<AdsSettings>& r) {
        // The strings are the keys of the stored asset. A member can be renamed freely in code,
        // but a changed string no longer matches assets saved under the old key.
        r.Field("minAndMaxGameOversBetweenInterstitialAds", &AdsSettings::minAndMaxGameOversBetweenInterstitialAds)
            .Field("iosAdmobSetting", &AdsSettings::iosAdmobSetting)
            .Field("androidAdmobSetting", &AdsSettings::androidAdmobSetting)
            .Field("iosVideoAdsSetting", &AdsSettings::iosVideoAdsSetting)
            .Field("androidVideoAdsSetting", &AdsSettings::androidVideoAdsSetting)
            .Field("iosAppLovinSetting", &AdsSettings::iosAppLovinSetting)
            .Field("androidAppLovinSetting", &AdsSettings::androidAppLovinSetting);
    }
};
