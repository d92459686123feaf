/*
 * Listens to the game-ready channel while enabled and writes the stored level to the label on each
 * announcement. Without a save record it warns and leaves the label as it was.
 */
#include "foundation/ui/UILevelBoard.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "foundation/persistence/DataManager.h"

using engine::Delegate;

RINGLET_DEFINE_TYPE(UILevelBoard, "UILevelBoard") {
    type.Field("_tmpLevel", &UILevelBoard::_tmpLevel);
    type.Field("_onGameReady", &UILevelBoard::_onGameReady);
    type.Method("UpdateUI", &UILevelBoard::UpdateUI);
}

void UILevelBoard::OnEnable() {
    if (_onGameReady) _onGameReady->OnEventRaised += Delegate<void()>::Bind(this, &UILevelBoard::OnGameReady);
}

// Binds the same object and method as OnEnable, so that the matching subscription is removed.
void UILevelBoard::OnDisable() {
    if (_onGameReady) _onGameReady->OnEventRaised -= Delegate<void()>::Bind(this, &UILevelBoard::OnGameReady);
}

void UILevelBoard::OnGameReady() { UpdateUI(); }

// The level is widened before 1 is added, so a stored 2147483647 shows as LEVEL 2147483648 instead
// of overflowing.
void UILevelBoard::UpdateUI() {
    DataManager* data = DataManager::I();
    if (!data) {
        engine::Log::Warning("UILevelBoard: no DataManager holds the save record", this);
        return;
    }
    // The record counts levels from 0; players count them from 1.
    std::int64_t shown = static_cast<std::int64_t>(data->SaveData().Level) + 1;
    if (_tmpLevel) _tmpLevel->SetText("LEVEL " + std::to_string(shown));
}
