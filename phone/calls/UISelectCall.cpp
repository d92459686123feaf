/*
 * Pairs the grid's cells with the callers of CharacterConfig by index, and on first start turns
 * off app-open ads and initialises the camera.
 */
#include "phone/calls/UISelectCall.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"
#include "phone/characters/CharacterConfig.h"
#include "services/ads/AdsManager.h"

RINGLET_DEFINE_TYPE(UISelectCall, "UISelectCall") {
    type.Field("_uICallPlayGames", &UISelectCall::_uICallPlayGames).Field("phoneCamera", &UISelectCall::phoneCamera);
    type.Method("Setup", &UISelectCall::Setup);
}

void UISelectCall::Start() {
    if (auto* ads = AdsManager::Instance()) ads->SetIsCanShowAOAWhenBackToGame(false);
    if (phoneCamera) phoneCamera->Init();
}

void UISelectCall::Setup() {
    // Gives the reference below something lasting to bind to when there is no config; every cell
    // is then switched off.
    static const CharacterConfig::Characters kNone;
    CharacterConfig* config = CharacterConfig::I();
    const CharacterConfig::Characters& callers = config ? config->CharacterInfoCalls() : kNone;
    for (std::size_t i = 0; i < _uICallPlayGames.size(); ++i) {
        UICallPlayGame* cell = _uICallPlayGames[i].Get();
        if (!cell) continue;
        // Null covers both a list that is too short and an empty entry in it. With 2 callers,
        // cells 0 and 1 are filled and the rest go off.
        CharacterInfoSO* caller = i < callers.size() ? callers[i].Get() : nullptr;
        if (!caller) {
            engine::Log::Warning("UISelectCall: cell " + std::to_string(i) + " has no caller in the call list; it stays empty",
                                 cell);
            cell->Owner()->SetActive(false);
            continue;
        }
        // An earlier Setup with a shorter list may have switched this cell off.
        cell->Owner()->SetActive(true);
        cell->Setup(caller);
    }
}
