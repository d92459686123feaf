#pragma once
#include <string>

#include "engine/store/StoreJson.h"

// One chat line: its text and whether the user sent it (false for a received line).
struct MessageData {
    std::string message;
    bool isMine = false;
};
ENGINE_STORE_RECORD(MessageData, message, isMine)
