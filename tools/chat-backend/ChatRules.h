#pragma once
#include <string>
#include <string_view>

namespace tools {

// The backend's unscripted replies: a few keyword rules, enough for a conversation in a demo.
class ChatRules {
public:
    static std::string Reply(std::string_view prompt);
};

}  // namespace tools
