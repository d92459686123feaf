#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// A request as the chat backend received it, byte for byte.
struct ChatRequest {
    std::string requestLine;               // "GET /chat?prompt=... HTTP/1.1"
    std::vector<std::string> headerLines;  // "Name: value", in the order they came

    std::string Method() const;
    std::string Target() const;  // "/chat?prompt=..."
    std::string Path() const;    // "/chat"
    // The percent-decoded value of a query parameter ("+" reads as a space, as in forms).
    std::optional<std::string> Query(std::string_view name) const;

    static std::string Decode(std::string_view text);
};

}  // namespace tools
