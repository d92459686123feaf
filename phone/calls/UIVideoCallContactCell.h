#pragma once
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/characters/CharacterInfoSO.h"

// One cell of the call contact list: a character's portrait and name, with a badge while the
// character is locked. A tap on a locked cell unlocks the character; any tap makes it ring.
class UIVideoCallContactCell : public engine::Script {
    RINGLET_TYPE(UIVideoCallContactCell, engine::Script)
public:
    void Setup(CharacterInfoSO* characterInfoSO);
    void Select_OnClick();

    CharacterInfoSO* Character() const { return _characterInfoSO.Get(); }
    bool IsUnlocked() const { return _isUnlocked; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Any character's unlock: the badge follows this cell's own character.
    void OnUnlocked(CharacterInfoSO* unlocked);
    void Ring();
    void ShowBadge();

    // (scene)
    engine::Ref<engine::ui::Image> _imgAvatar;
    engine::Ref<engine::ui::Text> _tmpName;
    engine::Ref<engine::SceneObject> _goAds;

    engine::Ref<CharacterInfoSO> _characterInfoSO;
    bool _isUnlocked = false;
};
