#pragma once
#include <chrono>
#include <cstddef>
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
    // The body goes out this many times in a row, so a test can ask for a large answer without
    // holding it; 0: again and again until the client goes away (always chunked).
    std::size_t bodyRepeats = 1;
    std::chrono::milliseconds repeatDelay{0};  // before each copy of the body after the first
    // Chunked transfer coding, one chunk per copy, instead of an announced Content-Length.
    bool chunked = false;
};

}  // namespace tools
