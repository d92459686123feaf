/*
 * Takes the method, target, path and query values out of the stored request line. Nothing is
 * cached: each call cuts the line afresh, and Path and Query both build on Target. Malformed lines
 * give empty or shortened parts rather than errors.
 */
#include "tools/chat-backend/ChatRequest.h"

namespace tools {

std::string ChatRequest::Method() const { return requestLine.substr(0, requestLine.find(' ')); }

// In "GET /chat?prompt=hi HTTP/1.1" the spaces are at 3 and 19, which leaves the 15 characters
// between them.
std::string ChatRequest::Target() const {
    auto start = requestLine.find(' ');
    if (start == std::string::npos) return {};
    auto end = requestLine.find(' ', start + 1);
    return requestLine.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

std::string ChatRequest::Path() const {
    auto target = Target();
    return target.substr(0, target.find('?'));
}

// For "a&b=1", "a" gives an empty string and "c" gives nullopt. The first of several equal names
// wins.
std::optional<std::string> ChatRequest::Query(std::string_view name) const {
    auto target = Target();
    auto q = target.find('?');
    if (q == std::string::npos) return std::nullopt;
    std::string_view rest = std::string_view(target).substr(q + 1);
    while (!rest.empty()) {
        auto amp = rest.find('&');
        auto pair = rest.substr(0, amp);
        auto eq = pair.find('=');
        // Decoded only after splitting, so an escaped "%26" or "%3D" stays part of its name or
        // value.
        if (Decode(pair.substr(0, eq)) == name)
            return eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

std::string ChatRequest::Decode(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            // "%21" gives 2 * 16 + 1 = 33, which is '!'. A '%' without two hex digits after it is
            // kept as it stands.
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace tools
