/*
 * Registers the channel types and holds the channel code that does more than pass a value on: load
 * requests are checked for a listener, and fades get a default colour. FadeIn and FadeOut both go
 * through Fade, which raises the event.
 */
#include "foundation/events/EventChannels.h"

#include "engine/core/Log.h"

RINGLET_DEFINE_TYPE(EventChannelBaseSO, "EventChannelBaseSO") {
    type.Field("description", &EventChannelBaseSO::description);
}
// Registered by name, as wired designer events find their method by its name.
RINGLET_DEFINE_TYPE(VoidEventChannelSO, "VoidEventChannelSO") { type.Method("RaiseEvent", &VoidEventChannelSO::RaiseEvent); }
RINGLET_DEFINE_TYPE(BoolEventChannelSO, "BoolEventChannelSO") {}
RINGLET_DEFINE_TYPE(IntEventChannelSO, "IntEventChannelSO") {}
RINGLET_DEFINE_TYPE(FloatEventChannelSO, "FloatEventChannelSO") {}
RINGLET_DEFINE_TYPE(GameObjectEventChannelSO, "GameObjectEventChannelSO") {}
RINGLET_DEFINE_TYPE(TransformEventChannelSO, "TransformEventChannelSO") {}
RINGLET_DEFINE_TYPE(LoadEventChannelSO, "LoadEventChannelSO") {}
RINGLET_DEFINE_TYPE(FadeChannelSO, "FadeChannelSO") {}

void LoadEventChannelSO::RaiseEvent(GameSceneSO* locationToLoad, bool showLoadingScreen, bool showFade) {
    // A request is dropped, not queued: a listener that subscribes later will not receive it.
    if (OnLoadingRequested.Empty()) {
        engine::Log::Warning(
            "A Scene loading was requested, but nobody picked it up. Check why there is no SceneLoader already "
            "present, and make sure it's listening on this Load Event channel.");
        return;
    }
    OnLoadingRequested.Invoke(locationToLoad, showLoadingScreen, showFade);
}

void FadeChannelSO::FadeIn(float duration, engine::Color color) { Fade(true, duration, color); }
void FadeChannelSO::FadeOut(float duration, engine::Color color) { Fade(false, duration, color); }

void FadeChannelSO::Fade(bool fadeIn, float duration, engine::Color color) {
    // Only a fade in gets the default; a fade out passes an empty colour on unchanged.
    if (fadeIn && color.IsEmpty()) color = engine::Color(0, 0, 0, 1);
    OnEventRaised.Invoke(fadeIn, duration, color);
}
