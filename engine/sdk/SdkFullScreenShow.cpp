/*
 * Plays a show script one step at a time: Play calls Continue, which schedules the next step, and
 * RunStep delivers that step's event and leads back to Continue. Around the displayed and hidden
 * events it queues the app's focus and pause notices, on the side the script asks for. Each
 * scheduled lambda shares the Showing, which so lives as long as a step is pending.
 */
#include "engine/sdk/SdkFullScreenShow.h"

#include <memory>

#include "engine/loop/Engine.h"
#include "engine/object/World.h"

namespace engine {

namespace {

struct Showing {
    SdkShowScript script;
    SdkFullScreenShow::Handler handler;
    std::size_t next = 0;
    bool paused = false;
};

void Deliver(const std::shared_ptr<Showing>& s, SdkShowEvent event) {
    // An exception from the handler stops here, so the caller still reaches Continue and the later
    // resume notices.
    World::Guard(nullptr, "SDK callback", [&] { s->handler(event); });
}

void Continue(const std::shared_ptr<Showing>& s);

void RunStep(const std::shared_ptr<Showing>& s) {
    SdkShowEvent event = s->script.steps[s->next++].event;
    // The paused flag pairs the notices: a repeated Displayed sends no second pause, and a Hidden
    // without a pause before it sends no resume. Such events get the plain delivery at the end.
    if (event == SdkShowEvent::Displayed && !s->paused) {
        s->paused = true;
        if (s->script.pauseAt == SdkPauseAt::BeforeDisplayed) {
            Engine::QueueFocus(false);
            Engine::QueuePause(true);
            // Continue runs inside the delayed work, so the next step's delay counts from the
            // delivered event and not from the notices.
            SdkScheduler::Schedule(SdkDelay::Frames(1), [s, event] {
                Deliver(s, event);
                Continue(s);
            });
            return;
        }
        Deliver(s, event);
        Engine::QueueFocus(false);
        Engine::QueuePause(true);
        Continue(s);
        return;
    }
    if (event == SdkShowEvent::Hidden && s->paused) {
        s->paused = false;
        if (s->script.resumeAt == SdkResumeAt::BeforeHidden) {
            Engine::QueuePause(false);
            Engine::QueueFocus(true);
            SdkScheduler::Schedule(SdkDelay::Frames(1), [s, event] {
                Deliver(s, event);
                Continue(s);
            });
            return;
        }
        Deliver(s, event);
        Engine::QueuePause(false);
        Engine::QueueFocus(true);
        Continue(s);
        return;
    }
    Deliver(s, event);
    Continue(s);
}

void Continue(const std::shared_ptr<Showing>& s) {
    // An empty or finished script schedules nothing more, and the Showing goes with its last
    // holder.
    if (s->next >= s->script.steps.size()) return;
    SdkScheduler::Schedule(s->script.steps[s->next].after, [s] { RunStep(s); });
}

}  // namespace

void SdkFullScreenShow::Play(SdkShowScript script, Handler handler) {
    auto s = std::make_shared<Showing>();
    s->script = std::move(script);
    s->handler = std::move(handler);
    Continue(s);
}

}  // namespace engine
