/*
 * Fills a list row from a character, keeps its lock badge in step with unlocks made elsewhere and
 * turns a tap into an opened chat. Setup copies the character's lock state into _isUnlocked, which
 * both the badge and the tap's branch read, and the static unlock event refreshes that copy while
 * the row is enabled. Setup has to come before a tap, as a row without a character only logs a
 * warning.
 */
#include "phone/contacts/UIMessageContact.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "foundation/audio/HapticManager.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/ui/UIController.h"
#include "phone/chat/PanelChat.h"
#include "phone/contacts/PanelMessageContact.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

RINGLET_DEFINE_TYPE(UIMessageContact, "UIMessageContact") {
    type.Field("m_AvatarImage", &UIMessageContact::m_AvatarImage)
        .Field("m_StatusImage", &UIMessageContact::m_StatusImage)
        .Field("m_NameText", &UIMessageContact::m_NameText)
        .Field("m_MessageText", &UIMessageContact::m_MessageText)
        .Field("m_ActiveSprites", &UIMessageContact::m_ActiveSprites)
        .Field("_goAds", &UIMessageContact::_goAds);
    type.Method("OpenOnClick", &UIMessageContact::OpenOnClick);
}

void UIMessageContact::OnCreate() {
    _button = GetComponent<engine::ui::Button>();
    if (_button) _button->OnClick().AddListener([this] { OpenOnClick(); });
}

void UIMessageContact::OnEnable() {
    CharacterInfoSO::OnUnlocked += engine::Delegate<void(CharacterInfoSO*)>::Bind(this, &UIMessageContact::OnUnlocked);
}

void UIMessageContact::OnDisable() {
    // Undoes the binding of OnEnable with an equal delegate; otherwise the static event would go
    // on calling a disabled row.
    CharacterInfoSO::OnUnlocked -= engine::Delegate<void(CharacterInfoSO*)>::Bind(this, &UIMessageContact::OnUnlocked);
}

// Any character's unlock: this row reads its own character again.
void UIMessageContact::OnUnlocked(CharacterInfoSO* /*unlocked*/) {
    if (!_characterInfoSO) return;
    _isUnlocked = _characterInfoSO->IsUnlocked();
    ShowLockState();
}

void UIMessageContact::ShowLockState() {
    if (_goAds) _goAds->SetActive(!_isUnlocked);
}

void UIMessageContact::Setup(CharacterInfoSO* characterInfoSO) {
    // A null is stored too: the old name and portrait stay on the row, but taps are refused from
    // then on.
    _characterInfoSO = characterInfoSO;
    if (!characterInfoSO) {
        engine::Log::Warning("UIMessageContact: Setup without a character", this);
        return;
    }
    _isUnlocked = characterInfoSO->IsUnlocked();
    if (m_NameText) m_NameText->SetText(characterInfoSO->Name());
    if (m_AvatarImage) m_AvatarImage->SetSprite(characterInfoSO->SprAvatar());
    ShowLockState();
}

void UIMessageContact::UpdateMessage(const std::string& msg) {
    const auto lastNewline = msg.rfind('\n');
    // For "Hi\nSee you" the newline is at index 2, so the row shows "See you"; a message ending in
    // a newline shows an empty text.
    if (m_MessageText) m_MessageText->SetText(lastNewline == std::string::npos ? msg : msg.substr(lastNewline + 1));
    // Nothing in the class clears _isActive, so the sprite is set by the first message only, even
    // if Setup later gives the row another character.
    if (_isActive) return;
    _isActive = true;
    if (m_StatusImage) m_StatusImage->SetSprite(m_ActiveSprites.Get());
}

void UIMessageContact::OpenOnClick() {
    CharacterInfoSO* character = _characterInfoSO.Get();
    if (!character) {
        engine::Log::Warning("UIMessageContact: a row without a character was tapped", this);
        return;
    }
    if (_isUnlocked) {
        OpenChat();
        if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, "SelectChat");
        if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent("SelectChat", "NameChar", character->GetName());
    } else {
        character->Unlock();
        // Reads the lock state again at once, so the badge does not depend on the unlock event
        // having reached this row.
        Setup(character);
        OpenChat();
    }
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(engine::HapticPreset::LightImpact);
    if (auto* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Click);
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->LogEvent("ButtonClick", "ButtonName", "UIMessageContact_Select");
}

void UIMessageContact::OpenChat() {
    auto* registry = UIController::I();
    auto* list = FindInParents<PanelMessageContact>();
    // A row outside the list's hierarchy falls back to the registered list. The list is reset
    // before the chat is looked up, so that happens even when no chat screen is found.
    if (!list && registry) list = registry->Get<PanelMessageContact>();
    if (list) list->ResetDisplay();
    PanelChat* chat = registry ? registry->Get<PanelChat>() : nullptr;
    if (!chat) {
        engine::Log::Warning("UIMessageContact: there is no chat screen to open", this);
        return;
    }
    chat->Init(_characterInfoSO.Get(), list);
    registry->Show<PanelChat>();
}
