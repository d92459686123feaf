/*
 * Registers the asset type with its one field, so documents can fill the suggestions.
 */
#include "phone/characters/MessageSgtInfoSO.h"

RINGLET_DEFINE_TYPE(MessageSgtInfoSO, "MessageSgtInfoSO") { type.Field("chatConfigs", &MessageSgtInfoSO::chatConfigs); }
