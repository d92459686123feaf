/*
 * Registers the channel type without stored fields; its subscribers are added at run time.
 */
#include "games/quiz/UIItemQuestSOEventChannelSO.h"

RINGLET_DEFINE_TYPE(UIItemQuestSOEventChannelSO, "UIItemQuestSOEventChannelSO") {}
