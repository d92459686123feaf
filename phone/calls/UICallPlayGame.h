#pragma once
#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/characters/CharacterInfoSO.h"

// One caller of the call-while-playing list. A tap starts the call with its character; a locked
// character is unlocked by the tap instead of an ad. The badge shows while the character is
// locked, and every enabled cell reads its own character again when any character is unlocked.
class UICallPlayGame : public engine::Script {
    RINGLET_TYPE(UICallPlayGame, engine::Script)
public:
    void Setup(CharacterInfoSO* character);
    void Select_OnClick();

    CharacterInfoSO* Character() const { return _characterInfoSO.Get(); }
    bool IsUnlocked() const { return _isUnlocked; }

    // Raised with the cell's character when any cell is tapped.
    static engine::Event<void(CharacterInfoSO*)> OnSelectEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CharacterUnlocked(CharacterInfoSO* unlocked);
    void ShowLockState();

    // (scene)
    engine::Ref<engine::ui::Image> _imgAvatar;
    engine::Ref<engine::ui::Text> _tmpName;
    engine::Ref<engine::SceneObject> _goAds;

    engine::Ref<CharacterInfoSO> _characterInfoSO;
    bool _isUnlocked = false;
};
