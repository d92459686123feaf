#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/sdk/MediationTypes.h"
#include "engine/sdk/SdkFullScreenShow.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

enum class MediationStartOutcome {
    Ready,        // initialised; the ready event is raised
    Failed,       // the start ends uninitialised and without the ready event: a later start may try again
    NeverAnswers  // the start hangs
};

struct MediationStartScript {
    MediationStartOutcome outcome = MediationStartOutcome::Ready;
    SdkDelay delay;
};

// One load attempt of one ad unit, and what showing the ad it loads does.
struct MediationLoadScript {
    bool fills = true;
    SdkDelay delay;
    AdFailure error{204, "No Fill"};
    std::string networkName = "LocalNetwork";
    std::string networkPlacement = "local-placement";
    double revenue = 0.0005;
    MediationReward reward{"coins", 1};
    // None: the format's usual showing (displayed, paid, a few seconds on screen, the reward of a
    // rewarded ad, hidden).
    std::optional<SdkShowScript> show;

    static MediationLoadScript Loaded(SdkDelay delay = {}) {
        MediationLoadScript s;
        s.delay = delay;
        return s;
    }
    static MediationLoadScript Failed(SdkDelay delay = {}, AdFailure error = {204, "No Fill"}) {
        MediationLoadScript s;
        s.fills = false;
        s.delay = delay;
        s.error = std::move(error);
        return s;
    }
};

// The stand-in's own configuration, filled by the host from its settings. The defaults are the
// host's: ads fill after about a second and stay a few seconds on screen.
struct MediationSettings {
    std::string sdkKey;  // the network refuses to start without one
    MediationStartScript start{MediationStartOutcome::Ready, SdkDelay::Seconds(0.5)};
    MediationLoadScript load = MediationLoadScript::Loaded(SdkDelay::Seconds(1.0));
    double displaySeconds = 3.0;
};

// What a test can see of a banner or medium rectangle.
struct MediationViewState {
    MediationAdFormat format = MediationAdFormat::Banner;
    MediationBannerPosition position = MediationBannerPosition::BottomCenter;
    bool hasCustomPosition = false;  // placed by (x, y) instead of a named position
    float x = 0, y = 0;
    bool visible = false;
    bool loaded = false;
    int loadAttempts = 0;
    std::map<std::string, std::string> extraParameters;
    std::optional<Color> backgroundColor;
    std::optional<float> width;
};

}  // namespace engine
