#pragma once
#include <string>

#include "engine/object/Serial.h"

// One canned suggestion of a character: the chip's text, which the user sends by tapping it,
// and the reply, in which every "@" stands for the character's name.
struct ConversationInfo {
    std::string question;
    std::string anwser;

    static void DeclareFields(engine::RecordBuilder<ConversationInfo>& r) {
        r.Field("question", &ConversationInfo::question).Field("anwser", &ConversationInfo::anwser);
    }
};
