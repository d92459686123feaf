#pragma once
#include "engine/core/Event.h"
#include "foundation/events/EventChannels.h"

class UIItemQuestSO;

// Carries one question between the quiz's components, or none (a question that ended without
// an answer).
class UIItemQuestSOEventChannelSO : public EventChannelBaseSO {
    RINGLET_TYPE(UIItemQuestSOEventChannelSO, EventChannelBaseSO)
public:
    engine::Event<void(UIItemQuestSO*)> OnEventRaised;

    void RaiseEvent(UIItemQuestSO* question) { OnEventRaised.Invoke(question); }
};
