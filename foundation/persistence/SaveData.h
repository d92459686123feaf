#pragma once
#include <cstdint>
#include <map>

#include "engine/store/StoreJson.h"
#include "foundation/persistence/ChatData.h"
#include "foundation/persistence/GuessColorData.h"

// The user's progress, settings and chat histories, stored whole under one key. A
// default-constructed record is the one a first start makes; the store gives members that an
// older stored record lacks these same values. Member names are the stored names.
struct SaveData {
    int Level = 0;
    std::int64_t Coin = 0;
    ::GuessColorData GuessColorData;
    bool IsHaptic = true;
    bool IsFlash = true;
    float MusicVolume = 1;
    float SoundVolume = 1;
    float MasterVolume = 1;
    // By character id.
    std::map<int, ChatData> ChatDataDict;
};
ENGINE_STORE_RECORD(SaveData, Level, Coin, GuessColorData, IsHaptic, IsFlash, MusicVolume, SoundVolume, MasterVolume,
                    ChatDataDict)
