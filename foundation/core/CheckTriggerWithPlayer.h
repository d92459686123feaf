#pragma once
#include "engine/core/Event.h"
#include "engine/object/Script.h"
#include "engine/world/IContactReceiver.h"

// Tells its listeners when a collider of an object tagged as the player enters its trigger.
class CheckTriggerWithPlayer : public engine::Script, public engine::IContactReceiver {
    RINGLET_TYPE(CheckTriggerWithPlayer, engine::Script)
public:
    void OnContactBegin(const engine::Contact& contact) override;

    engine::Event<void()> OnTriggerWithPlayer;
};
