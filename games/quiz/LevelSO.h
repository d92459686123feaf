#pragma once
#include <string>

#include "foundation/core/MySO.h"
#include "games/quiz/UIItemQuestSO.h"

// One level of the voice quiz: its number, its title and its questions. The order of the
// questions fixes the positions of their stored solved flags.
class LevelSO : public MySO {
    RINGLET_TYPE(LevelSO, MySO)
public:
    int Level() const { return _level; }
    int Index() const { return _index; }
    const std::string& Title() const { return _title; }
    const QuestList& UIItemQuestSOGroup() const { return _UIItemQuestSOGroup; }
    int QuestCount() const { return static_cast<int>(_UIItemQuestSOGroup.size()); }

private:
    int _level = 0;
    int _index = 0;
    std::string _title;
    QuestList _UIItemQuestSOGroup;
};
