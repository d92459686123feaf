#pragma once
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"

// Plays the AudioCue on its own object when something with the chosen tag enters its trigger.
class AudioCueOnContact : public engine::Script {
    RINGLET_TYPE(AudioCueOnContact, engine::Script)
public:
    // The start of a trigger contact with `other`.
    void OnTriggerEnter(engine::SceneObject* other);

private:
    std::string _tagToDetect;
};
