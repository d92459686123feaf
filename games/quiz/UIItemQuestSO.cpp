/*
 * Registers a question's stored fields and derives its name from its voice; without a voice the
 * name stays as it is.
 */
#include "games/quiz/UIItemQuestSO.h"

RINGLET_DEFINE_TYPE(UIItemQuestSO, "UIItemQuestSO") {
    type.Field("_soundSO", &UIItemQuestSO::_soundSO)
        .Field("_urlName", &UIItemQuestSO::_urlName)
        .Field("_sprHintEmoji", &UIItemQuestSO::_sprHintEmoji);
    type.Method("RenameSO", &UIItemQuestSO::RenameSO);
}

void UIItemQuestSO::RenameSO() {
    // The leading :: is needed because the class has a method called SoundSO that hides the type.
    if (::SoundSO* sound = _soundSO.Get()) _name = "UIItemQuest_" + sound->Name();
}
