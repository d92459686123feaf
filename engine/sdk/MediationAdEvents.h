#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/MediationTypes.h"

namespace engine {

// The callbacks of one ad format of the mediation network; every one names the ad unit first.
// A format raises only the events it has: rewards come from rewarded ads, expand and collapse
// from banners and medium rectangles.
struct MediationAdEvents {
    using InfoEvent = Event<void(const std::string& adUnitId, const AdDetails& info)>;
    using ErrorEvent = Event<void(const std::string& adUnitId, const AdFailure& error)>;

    InfoEvent OnAdLoaded;
    ErrorEvent OnAdLoadFailed;
    InfoEvent OnAdDisplayed;
    Event<void(const std::string& adUnitId, const AdFailure& error, const AdDetails& info)>
        OnAdDisplayFailed;
    InfoEvent OnAdClicked;
    Event<void(const std::string& adUnitId, const MediationReward& reward, const AdDetails& info)>
        OnAdReceivedReward;
    InfoEvent OnAdHidden;
    InfoEvent OnAdRevenuePaid;
    InfoEvent OnAdExpanded;
    InfoEvent OnAdCollapsed;
};

}  // namespace engine
