#pragma once
#include <functional>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

// The moments of a full-screen ad's showing, shared by every format of both ad networks; each
// network maps them onto its own callbacks (a network without such a callback skips it).
enum class SdkShowEvent { Displayed, Impression, Clicked, Paid, Reward, DisplayFailed, Hidden };
template <>
struct EnumNames<SdkShowEvent> {
    static constexpr EnumName<SdkShowEvent> entries[] = {
        {SdkShowEvent::Displayed, "Displayed"}, {SdkShowEvent::Impression, "Impression"},
        {SdkShowEvent::Clicked, "Clicked"}, {SdkShowEvent::Paid, "Paid"},
        {SdkShowEvent::Reward, "Reward"}, {SdkShowEvent::DisplayFailed, "DisplayFailed"},
        {SdkShowEvent::Hidden, "Hidden"}};
};

struct SdkShowStep {
    SdkShowEvent event = SdkShowEvent::Displayed;
    SdkDelay after;  // counted from the previous step (the first from the show call)
};

// Where the app's notices go. A full-screen ad takes the screen from the app: focus false and
// pause true reach the app when it shows, pause false and focus true when it closes. "Before"
// sends the notices first and the event one frame later, once the app has seen them; "After"
// sends the event first and the notices in the same tick (the app sees them next frame).
enum class SdkPauseAt { BeforeDisplayed, AfterDisplayed };
enum class SdkResumeAt { BeforeHidden, AfterHidden };

// One showing: the events in the order and at the moments they happen. The order of reward and
// hidden is free (a reward after the close, or a close without a reward, are both real).
struct SdkShowScript {
    std::vector<SdkShowStep> steps;
    SdkPauseAt pauseAt = SdkPauseAt::BeforeDisplayed;
    SdkResumeAt resumeAt = SdkResumeAt::BeforeHidden;

    SdkShowScript& Then(SdkShowEvent event, SdkDelay after = {}) {
        steps.push_back({event, after});
        return *this;
    }
    bool Has(SdkShowEvent event) const {
        for (auto& s : steps)
            if (s.event == event) return true;
        return false;
    }
};

// Plays a show script through the SDK tick. The app notices go out even when the handler's ad
// is gone (destroyed on screen), so the app is always given back its focus once the ad closes;
// the handler itself decides whether a dead ad still raises events. An exception from the
// handler is logged and the showing goes on.
class SdkFullScreenShow {
public:
    using Handler = std::function<void(SdkShowEvent)>;
    static void Play(SdkShowScript script, Handler handler);
};

}  // namespace engine
