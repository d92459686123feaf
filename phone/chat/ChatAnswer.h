#pragma once
#include <string>
#include <string_view>

#include "engine/net/HttpsResult.h"

// How the chat backend's answer to one question reads: a reply, an error the chat screen handles
// (it may ask again), or a fault that ends the request with a logged error and no callback.
struct ChatAnswer {
    enum class Kind { Answer, Error, Fault };
    Kind kind = Kind::Fault;
    // Answer: the reply. Fault: why.
    std::string text;

    // A 200 body: a JSON object with "text" is the answer (a string as its characters, any other
    // value as its JSON text); an object without it is an error; anything else is a fault.
    static ChatAnswer Parse(std::string_view body);
    // A whole result: a fault stays a fault, and so does an answer too large to read (no chat
    // answer comes near the cap, so asking again would only bring the same); a transport failure
    // or a status other than 200 is an error, a 200 is read by Parse.
    static ChatAnswer From(const engine::HttpsResult& result);
};
