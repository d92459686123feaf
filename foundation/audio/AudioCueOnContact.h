#pragma once
#include <string>

#include "engine/loop/MonoBehaviour.h"
#include "engine/object/GameObject.h"

// Plays the AudioCue on its own object when something with the chosen tag enters its trigger.
class AudioCueOnContact : public engine::MonoBehaviour {
    RINGLET_TYPE(AudioCueOnContact, engine::MonoBehaviour)
public:
    // The start of a trigger contact with `other`.
    void OnTriggerEnter(engine::GameObject* other);

private:
    std::string _tagToDetect;
};
