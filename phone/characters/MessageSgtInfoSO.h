#pragma once
#include <vector>

#include "engine/object/DataAsset.h"
#include "phone/characters/ConversationInfo.h"

// A character's canned suggestions, in the order their chips appear. Questions are distinct
// within one asset: the chat screen keys its answers by them.
class MessageSgtInfoSO : public engine::DataAsset {
    RINGLET_TYPE(MessageSgtInfoSO, engine::DataAsset)
public:
    std::vector<ConversationInfo> chatConfigs;
};
