#pragma once
#include "engine/object/Ref.h"
#include "foundation/audio/AudioCueSO.h"
#include "foundation/audio/TypeSound.h"
#include "foundation/core/SerializedDictionary.h"

// The sound table: which cue each short key plays.
class SoundDataDictionary : public SerializedDictionary<TypeSound, engine::Ref<AudioCueSO>> {};
