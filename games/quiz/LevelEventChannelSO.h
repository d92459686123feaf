#pragma once
#include "engine/core/Event.h"
#include "foundation/events/EventChannels.h"
#include "games/quiz/UIItemQuestSO.h"

class LevelSO;

// Carries a loaded level to the quiz's components: first the level asset, then its questions.
class LevelEventChannelSO : public EventChannelBaseSO {
    RINGLET_TYPE(LevelEventChannelSO, EventChannelBaseSO)
public:
    engine::Event<void(LevelSO*)> OnLevelSOEventRaised;
    engine::Event<void(const QuestList&)> OnListEventRaised;

    void RaiseEvent(LevelSO* level) { OnLevelSOEventRaised.Invoke(level); }
    void RaiseEvent(const QuestList& quests) { OnListEventRaised.Invoke(quests); }
};
