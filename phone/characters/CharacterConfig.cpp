/*
 * Turns the two authored character lists into weighted pools once, in Start, and then draws
 * uniformly from a pool, so the weighting lies entirely in how many copies of a character it
 * holds. A draw before Start finds an empty pool, and a list replaced after Start does not reach
 * its pool. The two authoring methods leave the pools alone and write each entry's index into the
 * character itself.
 */
#include "phone/characters/CharacterConfig.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

RINGLET_DEFINE_TYPE(CharacterConfig, "CharacterConfig") {
    type.Field("_characterInfoCalls", &CharacterConfig::_characterInfoCalls)
        .Field("_characterInfoMsgs", &CharacterConfig::_characterInfoMsgs);
    type.Method("SetSortingOrderMsg", &CharacterConfig::SetSortingOrderMsg).Method("SetID", &CharacterConfig::SetID);
}

// Positions count from zero, so 6 is the seventh character and 12 the thirteenth.
int CharacterConfig::TimesInPool(int position) {
    if (position <= 6) return 3;
    if (position <= 12) return 2;
    return 1;
}

CharacterConfig::Characters CharacterConfig::BuildPool(const Characters& list) {
    Characters pool;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A list entry that names no asset has nothing to offer; the rest keep their weights.
        if (!list[i]) continue;
        pool.insert(pool.end(), static_cast<std::size_t>(TimesInPool(static_cast<int>(i))), list[i]);
    }
    return pool;
}

void CharacterConfig::Start() {
    _lstCall = BuildPool(_characterInfoCalls);
    _lstChat = BuildPool(_characterInfoMsgs);
}

CharacterInfoSO* CharacterConfig::Draw(const Characters& pool, const char* name) {
    if (pool.empty()) {
        engine::Log::Warning(std::string("CharacterConfig: the ") + name + " pool is empty; no character is drawn", this);
        return nullptr;
    }
    // The upper bound is exclusive: a pool of 34 gives indices 0 to 33.
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))].Get();
}

CharacterInfoSO* CharacterConfig::GetRandomCall() { return Draw(_lstCall, "call"); }
CharacterInfoSO* CharacterConfig::GetRandomChat() { return Draw(_lstChat, "message"); }

void CharacterConfig::SetSortingOrderMsg() {
    // An empty entry still uses up its number, and a character listed twice keeps the later index.
    for (std::size_t i = 0; i < _characterInfoMsgs.size(); ++i)
        if (auto* character = _characterInfoMsgs[i].Get()) character->SortingOrderMsg(static_cast<int>(i));
}

void CharacterConfig::SetID() {
    for (std::size_t i = 0; i < _characterInfoCalls.size(); ++i)
        if (auto* character = _characterInfoCalls[i].Get()) character->Id(static_cast<int>(i));
}
