/*
 * Chooses a canned reply from the prompt alone, with no state between calls: the prompt is
 * lowercased, then the first rule that matches wins.
 */
#include "tools/chat-backend/ChatRules.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tools {

std::string ChatRules::Reply(std::string_view prompt) {
    std::string p(prompt);
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::tolower(c); });
    auto has = [&](std::string_view word) { return p.find(word) != std::string::npos; };
    auto blank = std::all_of(p.begin(), p.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) return "Say something and I will answer.";
    // Order matters, since words match anywhere in the prompt: "hello, how are you" gets the first
    // reply, not the greeting.
    static const std::pair<std::string_view, std::string_view> rules[] = {
        {"how are you", "I'm fine, thanks for asking! And you?"},
        {"hello", "Hello! Nice to hear from you."},
        {"your name", "I'm a chat bot living on this phone."},
        {"bye", "Bye! Talk to you soon."},
        {"thank", "You're welcome!"},
    };
    for (const auto& [word, reply] : rules)
        if (has(word)) return std::string(reply);
    // Tested only at the start, because "hi" also occurs inside words such as "thinking".
    if (p == "hi" || p.starts_with("hi ") || p.starts_with("hi!")) return "Hello! Nice to hear from you.";
    // Blank prompts have returned already, so `last` is a valid index.
    auto last = p.find_last_not_of(" \t\r\n");
    if (p[last] == '?') return "Good question. What do you think?";
    return "Tell me more.";
}

}  // namespace tools
