/*
 * Binds contact cells to the configured call characters by position and registers the list with
 * the UI controller as the screen to come back to. Start fills the cells and registers the list if
 * it is already showing, while a later Show registers it again without refilling. A changed
 * character list therefore reaches the cells through another Setup.
 */
#include "phone/calls/PanelVideoCallContact.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"
#include "foundation/ui/UIController.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/characters/CharacterConfig.h"

RINGLET_DEFINE_TYPE(PanelVideoCallContact, "PanelVideoCallContact") {
    type.Field("_uIVideoCallContactCells", &PanelVideoCallContact::_uIVideoCallContactCells);
    type.Method("Setup", &PanelVideoCallContact::Setup).Method("Back_OnClick", &PanelVideoCallContact::Back_OnClick);
}

namespace {
// The home screen lives above this folder: it is reached by its type's name.
constexpr const char* kHomePanel = "PanelHome";
}  // namespace

void PanelVideoCallContact::Start() {
    Setup();
    // Laid out shown, the list is the first screen: the one to come back to.
    if (IsShow())
        if (auto* registry = UIController::I()) registry->SetPrePanel();
}

void PanelVideoCallContact::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    if (auto* registry = UIController::I()) registry->SetPrePanel();
}

void PanelVideoCallContact::Setup() {
    CharacterConfig* config = CharacterConfig::I();
    static const CharacterConfig::Characters kNone;
    // Without a config the reference falls back to the empty static list, so the loop hides the
    // cells instead of reading through null.
    const CharacterConfig::Characters& calls = config ? config->CharacterInfoCalls() : kNone;
    int hidden = 0;
    for (std::size_t i = 0; i < _uIVideoCallContactCells.size(); ++i) {
        UIVideoCallContactCell* cell = _uIVideoCallContactCells[i].Get();
        if (!cell) continue;
        // An index past the list and an empty slot inside it both give null here.
        CharacterInfoSO* character = i < calls.size() ? calls[i].Get() : nullptr;
        // Set both ways, so a repeated Setup brings back a cell that an earlier one hid.
        cell->Owner()->SetActive(character != nullptr);
        if (!character) {
            ++hidden;
            continue;
        }
        cell->Setup(character);
    }
    if (hidden > 0)
        engine::Log::Warning("PanelVideoCallContact: the call list has " + std::to_string(calls.size()) +
                                 " character(s) for " + std::to_string(_uIVideoCallContactCells.size()) + " cells; " +
                                 std::to_string(hidden) + " cell(s) without a character are hidden",
                             this);
}

void PanelVideoCallContact::Back_OnClick() {
    CallScreenFeedback::Click();
    // With no panel registered under this key, the list stays on screen.
    if (auto* registry = UIController::I()) registry->ShowByKey(kHomePanel, {});
    CallScreenFeedback::LogButton("PanelVideoCallContact_Back");
    CallScreenFeedback::ShowInterstitial("PanelVideoCallContact_Back");
}
