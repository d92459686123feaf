/*
 * Fills one caller cell, keeps its lock badge current and turns a tap into a call request. Setup
 * stores the character and caches its lock state, which the cell refreshes on
 * CharacterInfoSO::OnUnlocked while it is enabled. Select_OnClick raises the static OnSelectEvent
 * before it looks at the lock.
 */
#include "phone/calls/UICallPlayGame.h"

#include "engine/core/Delegate.h"
#include "engine/core/StaticReset.h"
#include "phone/calls/CallScreenFeedback.h"

RINGLET_DEFINE_TYPE(UICallPlayGame, "UICallPlayGame") {
    type.Field("_imgAvatar", &UICallPlayGame::_imgAvatar)
        .Field("_tmpName", &UICallPlayGame::_tmpName)
        .Field("_goAds", &UICallPlayGame::_goAds);
    type.Method("Select_OnClick", &UICallPlayGame::Select_OnClick);
}

engine::Event<void(CharacterInfoSO*)> UICallPlayGame::OnSelectEvent;

namespace {
// The comma expression runs Register during static initialisation; the constant itself only holds
// true.
[[maybe_unused]] const bool kOnSelectReset =
    (engine::StaticReset::Register([] { UICallPlayGame::OnSelectEvent.Clear(); }), true);

using Unlocked = engine::Delegate<void(CharacterInfoSO*)>;
}  // namespace

void UICallPlayGame::OnEnable() { CharacterInfoSO::OnUnlocked += Unlocked::Bind(this, &UICallPlayGame::CharacterUnlocked); }

void UICallPlayGame::OnDisable() { CharacterInfoSO::OnUnlocked -= Unlocked::Bind(this, &UICallPlayGame::CharacterUnlocked); }

void UICallPlayGame::CharacterUnlocked(CharacterInfoSO* /*unlocked*/) {
    // Whichever character was unlocked, the cell asks its own, so the argument is not needed.
    if (CharacterInfoSO* character = _characterInfoSO.Get()) _isUnlocked = character->IsUnlocked();
    ShowLockState();
}

void UICallPlayGame::Setup(CharacterInfoSO* character) {
    _characterInfoSO = character;
    if (!character) return;
    _isUnlocked = character->IsUnlocked();
    if (_imgAvatar) _imgAvatar->SetSprite(character->SprAvatar());
    if (_tmpName) _tmpName->SetText(character->Name());
    ShowLockState();
}

void UICallPlayGame::ShowLockState() {
    if (_goAds) _goAds->SetActive(!_isUnlocked);
}

void UICallPlayGame::Select_OnClick() {
    CharacterInfoSO* character = _characterInfoSO.Get();
    // A cell that was never given a caller has nobody to call.
    if (!character) return;
    OnSelectEvent.Invoke(character);
    // The event has already gone out, so a locked caller is called too. Its first tap takes the
    // else branch without an ad; the next one finds the flag true and shows the interstitial.
    if (_isUnlocked) {
        CallScreenFeedback::ShowInterstitial("SelectCall_Game");
        CallScreenFeedback::LogEvent("SelectCall_Game", "NameChar", character->GetName());
    } else {
        character->Unlock();
        // Reads the lock state back, so the badge goes off without relying on the OnUnlocked
        // handler.
        Setup(character);
    }
    CallScreenFeedback::Click();
}
