#pragma once
#include <string>

#include "foundation/core/AdsProviderSettings.h"

// The video-ads provider's record of the settings asset: its app id and ad unit ids.
struct VideoAdsSetting : AdsProviderSettings {
    bool enable = false;
    std::string appId;
    std::string interstitialId;
    std::string rewardedId;
    bool testMode = false;

    static void DeclareFields(engine::RecordBuilder<VideoAdsSetting>& r) {
        DeclareProviderFields(r);
        r.Field("enable", &VideoAdsSetting::enable)
            .Field("appId", &VideoAdsSetting::appId)
            .Field("interstitialId", &VideoAdsSetting::interstitialId)
            .Field("rewardedId", &VideoAdsSetting::rewardedId)
            .Field("testMode", &VideoAdsSetting::testMode);
    }
};
