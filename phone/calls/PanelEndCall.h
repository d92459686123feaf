#pragma once
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PanelBase.h"
#include "phone/characters/CharacterInfoSO.h"

// The call-ended screen: the character called, and a back button that returns to the chat,
// opened with the character, while a chat is open, else to the screen shown before the call.
class PanelEndCall : public PanelBase {
    RINGLET_TYPE(PanelEndCall, PanelBase)
public:
    void Init(CharacterInfoSO* characterInfoSO);
    // Asks for the rating pop-up first, then shows.
    void Show(Callback callBack = {}) override;
    // The back button. Named apart from the panel's own hide, which every other screen's show
    // runs through the registry and which must not navigate.
    void Hide_OnClick();

    CharacterInfoSO* Character() const { return _characterInfoSO.Get(); }

private:
    // (scene)
    engine::Ref<engine::ui::Image> m_AvatarBG;
    engine::Ref<engine::ui::Image> m_AvatarImage;
    engine::Ref<engine::ui::Text> m_NameText;

    engine::Ref<CharacterInfoSO> _characterInfoSO;
};
