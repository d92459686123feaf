/*
 * Declares event channels as data assets, one type per kind of value. A sender calls the raise
 * method, which invokes the channel's public event with the same arguments, and listeners add or
 * remove their handlers on that event directly. Sender and listener must hold the same asset to
 * reach each other, since every instance has its own handler list.
 */
#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/object/SceneObject.h"
#include "engine/object/DataAsset.h"

// A declaration is enough, as scenes are only passed by pointer here.
class GameSceneSO;

// Base of the channel assets: components in different scenes talk through a shared channel;
// listeners add their handler on enable and remove it on disable.
class EventChannelBaseSO : public engine::DataAsset {
    RINGLET_TYPE(EventChannelBaseSO, engine::DataAsset)
public:
    std::string description;
};

class VoidEventChannelSO : public EventChannelBaseSO {
    RINGLET_TYPE(VoidEventChannelSO, EventChannelBaseSO)
public:
    engine::Event<void()> OnEventRaised;
    void RaiseEvent() { OnEventRaised.Invoke(); }
};

// Derives straight from DataAsset, so it has no description and cannot be used where an
// EventChannelBaseSO is expected. The scene object and fade channels do the same.
class BoolEventChannelSO : public engine::DataAsset {
    RINGLET_TYPE(BoolEventChannelSO, engine::DataAsset)
public:
    engine::Event<void(bool)> OnEventRaised;
    void RaiseEvent(bool value) { OnEventRaised.Invoke(value); }
    // Drops the handlers of every listener, not just those of the caller.
    void UnsubscribeAll() { OnEventRaised.Clear(); }
};

class IntEventChannelSO : public EventChannelBaseSO {
    RINGLET_TYPE(IntEventChannelSO, EventChannelBaseSO)
public:
    engine::Event<void(int)> OnEventRaised;
    void RaiseEvent(int value) { OnEventRaised.Invoke(value); }
};

class FloatEventChannelSO : public EventChannelBaseSO {
    RINGLET_TYPE(FloatEventChannelSO, EventChannelBaseSO)
public:
    engine::Event<void(float)> OnEventRaised;
    void RaiseEvent(float value) { OnEventRaised.Invoke(value); }
};

class GameObjectEventChannelSO : public engine::DataAsset {
    RINGLET_TYPE(GameObjectEventChannelSO, engine::DataAsset)
public:
    engine::Event<void(engine::SceneObject*)> OnEventRaised;
    // The pointer is handed on unchecked, so handlers must be ready for null if a sender may pass
    // it.
    void RaiseEvent(engine::SceneObject* value) { OnEventRaised.Invoke(value); }
};

class TransformEventChannelSO : public EventChannelBaseSO {
    RINGLET_TYPE(TransformEventChannelSO, EventChannelBaseSO)
public:
    engine::Event<void(engine::Transform*)> OnEventRaised;
    void RaiseEvent(engine::Transform* value) { OnEventRaised.Invoke(value); }
};

// Scene-load requests; the scene loader listens.
class LoadEventChannelSO : public EventChannelBaseSO {
    RINGLET_TYPE(LoadEventChannelSO, EventChannelBaseSO)
public:
    // The two flags are the loading screen first, then the fade.
    engine::Event<void(GameSceneSO*, bool, bool)> OnLoadingRequested;
    void RaiseEvent(GameSceneSO* locationToLoad, bool showLoadingScreen = false, bool showFade = false);
};

// Fade requests for the fade curtain.
class FadeChannelSO : public engine::DataAsset {
    RINGLET_TYPE(FadeChannelSO, engine::DataAsset)
public:
    // The flag is true for a fade in and false for a fade out.
    engine::Event<void(bool, float, engine::Color)> OnEventRaised;
    void FadeIn(float duration, engine::Color color = engine::Color::Clear());
    void FadeOut(float duration, engine::Color color = engine::Color::Clear());
    // A fade in to the empty colour means opaque black.
    void Fade(bool fadeIn, float duration, engine::Color color);
};
