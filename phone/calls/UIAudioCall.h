#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/characters/CharacterInfoSO.h"

// The caller's card that stands in for the clip while the user has the video off.
class UIAudioCall : public engine::Script {
    RINGLET_TYPE(UIAudioCall, engine::Script)
public:
    void Setup(CharacterInfoSO* character);

private:
    // (scene)
    engine::Ref<engine::ui::Image> imgAvatar;
    engine::Ref<engine::ui::Image> imgBGAvatar;
    engine::Ref<engine::ui::Text> tmpName;
};
