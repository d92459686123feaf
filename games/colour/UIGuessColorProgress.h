#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/persistence/GuessColorData.h"

// The round's progress strip: one point per level, drawn by its status. Calls on a point that
// does not exist do nothing.
class UIGuessColorProgress : public engine::Script {
    RINGLET_TYPE(UIGuessColorProgress, engine::Script)
public:
    using StatusType = GuessColorData::StatusType;

    // The points of the statuses given, the others hidden; no statuses draw a fresh round.
    void LoadLevel(const std::vector<StatusType>& values);
    void SetStatus(int index, StatusType status);
    void SetLock(int index);
    void SetCurrent(int index);
    void SetLose(int index);
    void SetWin(int index);

private:
    void Draw(int index, engine::ui::Sprite* sprite, bool numbered);
    void SetShown(int index, bool shown);

    engine::Ref<engine::ui::Sprite> _loseSprite;
    engine::Ref<engine::ui::Sprite> _winSprite;
    engine::Ref<engine::ui::Sprite> _currentSprite;
    engine::Ref<engine::ui::Sprite> _lockSprite;
    std::vector<engine::Ref<engine::ui::Image>> _pointImages;
    std::vector<engine::Ref<engine::ui::Text>> _pointTexts;
};
