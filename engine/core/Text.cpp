#include "engine/core/Text.h"

namespace engine::Text {
namespace {

std::string MapCase(std::string_view s, bool lower) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (lower && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
            if (!lower && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
            out += static_cast<char>(c);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            // U+00C0..U+00FF: upper case at 0x80..0x9E, lower case at 0xA0..0xBE (x 0x97/0xB7).
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if (lower && d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
            if (!lower && d >= 0xA0 && d <= 0xBE && d != 0xB7) d = static_cast<unsigned char>(d - 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(d);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::string ToLowerInvariant(std::string_view s) { return MapCase(s, true); }
std::string ToUpperInvariant(std::string_view s) { return MapCase(s, false); }

std::string Trim(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto pos = s.find(sep, start);
        out.emplace_back(s.substr(start, pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return out;
}

bool Contains(std::string_view h, std::string_view n) { return h.find(n) != std::string_view::npos; }
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

int Utf8Length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace engine::Text
