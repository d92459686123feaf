#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"
#include "foundation/audio/SoundSO.h"
#include "games/quiz/ItemUISO.h"

// One question of the voice quiz: a character's voice clip, the hint picture shown while it is
// asked, and the file name of the reward clip streamed once it is answered rightly.
class UIItemQuestSO : public ItemUISO {
    RINGLET_TYPE(UIItemQuestSO, ItemUISO)
public:
    static constexpr const char* kType = "UIItemQuestSO";

    UIItemQuestSO() { _type = kType; }

    ::SoundSO* SoundSO() const { return _soundSO.Get(); }
    const std::string& UrlName() const { return _urlName; }
    engine::ui::Sprite* SprHintEmoji() const { return _sprHintEmoji.Get(); }

    void ResetAsset() override { _type = kType; }
    // Named after its voice, when it has one.
    void RenameSO() override;

private:
    engine::Ref<::SoundSO> _soundSO;
    std::string _urlName;
    engine::Ref<engine::ui::Sprite> _sprHintEmoji;
};

// The questions of a level, in their stored order.
using QuestList = std::vector<engine::Ref<UIItemQuestSO>>;
