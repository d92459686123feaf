#pragma once
#include <string>

#include "engine/object/Script.h"
#include "engine/world/IContactReceiver.h"

// Plays the AudioCue on its own object when a trigger contact begins with an object that has
// the chosen tag.
class AudioCueOnContact : public engine::Script, public engine::IContactReceiver {
    RINGLET_TYPE(AudioCueOnContact, engine::Script)
public:
    void OnContactBegin(const engine::Contact& contact) override;

private:
    std::string _tagToDetect;
};
