/*
 * Shows one contact with its lock badge and makes the tapped character ring. Setup caches the lock
 * state, OnUnlocked refreshes it while the cell is enabled, and ShowBadge draws from it. A tap
 * goes through Select_OnClick to Ring, which hands the character to PanelIncomingCall and shows
 * that panel.
 */
#include "phone/calls/UIVideoCallContactCell.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "foundation/ui/UIController.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/calls/PanelIncomingCall.h"

RINGLET_DEFINE_TYPE(UIVideoCallContactCell, "UIVideoCallContactCell") {
    type.Field("_imgAvatar", &UIVideoCallContactCell::_imgAvatar)
        .Field("_tmpName", &UIVideoCallContactCell::_tmpName)
        .Field("_goAds", &UIVideoCallContactCell::_goAds);
    type.Method("Select_OnClick", &UIVideoCallContactCell::Select_OnClick);
}

void UIVideoCallContactCell::OnEnable() {
    CharacterInfoSO::OnUnlocked += engine::Delegate<void(CharacterInfoSO*)>::Bind(this, &UIVideoCallContactCell::OnUnlocked);
}

void UIVideoCallContactCell::OnDisable() {
    // Binds the same object and method as OnEnable, which is how the handler to remove is found.
    CharacterInfoSO::OnUnlocked -= engine::Delegate<void(CharacterInfoSO*)>::Bind(this, &UIVideoCallContactCell::OnUnlocked);
}

void UIVideoCallContactCell::Setup(CharacterInfoSO* characterInfoSO) {
    _characterInfoSO = characterInfoSO;
    // An empty cell counts as locked here, yet ShowBadge also asks for a character, so it shows no
    // badge.
    _isUnlocked = characterInfoSO && characterInfoSO->IsUnlocked();
    if (characterInfoSO) {
        if (_imgAvatar) _imgAvatar->SetSprite(characterInfoSO->SprAvatar());
        if (_tmpName) _tmpName->SetText(characterInfoSO->Name());
    }
    ShowBadge();
}

void UIVideoCallContactCell::OnUnlocked(CharacterInfoSO* /*unlocked*/) {
    if (!_characterInfoSO) return;
    _isUnlocked = _characterInfoSO->IsUnlocked();
    ShowBadge();
}

void UIVideoCallContactCell::ShowBadge() {
    if (_goAds) _goAds->SetActive(_characterInfoSO && !_isUnlocked);
}

void UIVideoCallContactCell::Select_OnClick() {
    CharacterInfoSO* character = _characterInfoSO.Get();
    if (!character) {
        engine::Log::Warning("UIVideoCallContactCell: a cell without a character was tapped", this);
        return;
    }
    if (_isUnlocked) {
        Ring();
        CallScreenFeedback::ShowInterstitial("SelectCall");
        CallScreenFeedback::LogEvent("SelectCall", "NameChar", character->GetName());
    } else {
        // Unlocking comes first, so that Setup reads the new state and the badge is off before the
        // call rings. This branch shows no interstitial and logs no SelectCall.
        character->Unlock();
        Setup(character);
        Ring();
    }
    CallScreenFeedback::LogButton("UIVideoCallContactCell_Select");
    CallScreenFeedback::Click();
}

void UIVideoCallContactCell::Ring() {
    auto* registry = UIController::I();
    if (!registry) return;
    // Remembers the screen shown now, so it has to run before Show puts the ringing panel up.
    registry->SetPrePanel();
    if (auto* ringing = registry->Get<PanelIncomingCall>()) ringing->Setup(_characterInfoSO.Get());
    registry->Show<PanelIncomingCall>();
}
