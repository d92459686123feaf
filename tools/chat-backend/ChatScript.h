#pragma once
#include <chrono>
#include <string>

namespace tools {

// One scripted answer of the chat backend: the next request whose target contains `match`
// (any request when empty) gets it instead of the rule-based reply.
struct ChatScript {
    std::string match{};
    int status = 200;
    std::string body{};
    std::string contentType = "application/json";
    std::chrono::milliseconds delay{0};      // before the head is sent
    std::chrono::milliseconds bodyDelay{0};  // between the head and the body
    bool close = false;                      // close the connection instead of answering
};

}  // namespace tools
