#pragma once
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/store/StoreJson.h"
#include "foundation/persistence/MessageData.h"

// One character's chat history, oldest line first. The thread list sorts by LastTimeChat (UTC),
// so it moves with every line added.
struct ChatData {
    std::vector<MessageData> MsgDatas;
    engine::DateTime LastTimeChat;
};
ENGINE_STORE_RECORD(ChatData, MsgDatas, LastTimeChat)
