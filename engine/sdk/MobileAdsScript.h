#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/MobileAdsTypes.h"
#include "engine/sdk/SdkFullScreenShow.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

enum class MobileAdsLoadOutcome {
    Ad,      // an ad
    Error,   // no ad and an error
    Neither  // the load answers with no ad and no error (full-screen formats; a native load stays silent)
};

// One load attempt of one ad unit, and what the ad it loads does.
struct MobileAdsLoadScript {
    MobileAdsLoadOutcome outcome = MobileAdsLoadOutcome::Ad;
    SdkDelay delay;
    MobileAdsError error{3, "No fill.", "local.ads"};
    // None: the ad carries no response information.
    std::optional<MobileAdsResponseInfo> responseInfo = MobileAdsResponseInfo::StandIn();
    // None: the ad never reports a paid impression.
    std::optional<MobileAdsAdValue> paid = MobileAdsAdValue{1500, "USD", MobileAdsPrecision::Precise};
    MobileAdsReward reward{"coins", 1};
    // None: the format's usual showing (opened, impression, paid, a few seconds on screen, the
    // reward of a rewarded ad, closed).
    std::optional<SdkShowScript> show;
    // A banner asked for as collapsible fills a collapsible ad unless this is false.
    bool collapsible = true;
    MobileAdsNativeAssets native;

    static MobileAdsLoadScript Loaded(SdkDelay delay = {}) {
        MobileAdsLoadScript s;
        s.delay = delay;
        return s;
    }
    static MobileAdsLoadScript Failed(SdkDelay delay = {}, MobileAdsError error = {3, "No fill.", "local.ads"}) {
        MobileAdsLoadScript s;
        s.outcome = MobileAdsLoadOutcome::Error;
        s.delay = delay;
        s.error = std::move(error);
        return s;
    }
    static MobileAdsLoadScript Neither(SdkDelay delay = {}) {
        MobileAdsLoadScript s;
        s.outcome = MobileAdsLoadOutcome::Neither;
        s.delay = delay;
        return s;
    }
};

struct MobileAdsInitScript {
    bool answers = true;
    // None: the start completes without a status.
    std::optional<MobileAdsInitStatus> status = ReadyStatus();
    SdkDelay delay;

    static MobileAdsInitStatus ReadyStatus() {
        return MobileAdsInitStatus{{{"local.ads.LocalAdapter", MobileAdsAdapterState::Ready, "Ready", 12}}};
    }
    static MobileAdsInitScript Started(SdkDelay delay = {}) {
        MobileAdsInitScript s;
        s.delay = delay;
        return s;
    }
    static MobileAdsInitScript WithoutStatus(SdkDelay delay = {}) {
        MobileAdsInitScript s;
        s.status.reset();
        s.delay = delay;
        return s;
    }
    static MobileAdsInitScript NeverAnswers() {
        MobileAdsInitScript s;
        s.answers = false;
        return s;
    }
};

// Where a view or loader of the second network takes its next load attempt from.
using MobileAdsScriptSource = std::function<MobileAdsLoadScript(const std::string& adUnitId)>;

// The stand-in's own configuration; the defaults are the host's (ads fill after about a second
// and stay a few seconds on screen).
struct MobileAdsSettings {
    MobileAdsInitScript initialize = MobileAdsInitScript::Started(SdkDelay::Seconds(0.5));
    MobileAdsLoadScript load = MobileAdsLoadScript::Loaded(SdkDelay::Seconds(1.0));
    double displaySeconds = 3.0;
};

}  // namespace engine
