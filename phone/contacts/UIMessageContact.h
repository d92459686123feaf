#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "phone/characters/CharacterInfoSO.h"

// One row of the thread list: a character's portrait, name, the last line of its last message
// and a status mark that turns once the row has shown a message. A locked character wears a
// badge, in every row of it, until any tap unlocks it. A tap opens the character's chat.
class UIMessageContact : public engine::Script {
    RINGLET_TYPE(UIMessageContact, engine::Script)
public:
    void Setup(CharacterInfoSO* characterInfoSO);
    // Shows the part of `msg` after its last newline.
    void UpdateMessage(const std::string& msg);
    void OpenOnClick();

    CharacterInfoSO* Character() const { return _characterInfoSO.Get(); }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsActive() const { return _isActive; }
    engine::ui::Text* NameText() const { return m_NameText.Get(); }
    engine::ui::Text* MessageText() const { return m_MessageText.Get(); }
    engine::ui::Image* StatusImage() const { return m_StatusImage.Get(); }
    engine::SceneObject* Badge() const { return _goAds.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUnlocked(CharacterInfoSO* unlocked);
    void ShowLockState();
    void OpenChat();

    // (scene)
    engine::Ref<engine::ui::Image> m_AvatarImage;
    engine::Ref<engine::ui::Image> m_StatusImage;
    engine::Ref<engine::ui::Text> m_NameText;
    engine::Ref<engine::ui::Text> m_MessageText;
    engine::Ref<engine::ui::Sprite> m_ActiveSprites;
    engine::Ref<engine::SceneObject> _goAds;

    engine::Ref<engine::ui::Button> _button;
    bool _isActive = false;
    engine::Ref<CharacterInfoSO> _characterInfoSO;
    bool _isUnlocked = false;
};
