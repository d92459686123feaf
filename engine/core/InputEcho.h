#pragma once
#include <string>
#include <string_view>

namespace engine {

// How a message shows what someone typed: at most the first MaxChars characters, with control
// bytes, C1 controls and bytes that are no UTF-8 shown as escapes (\n, \x1b, \u009b), then "..."
// when the text was cut; everything else stays as typed. A pasted escape sequence cannot reach
// the terminal, and a ten-megabyte word gives a short line.
class InputEcho {
public:
    static constexpr int MaxChars = 80;
    static std::string Of(std::string_view typed);
};

}  // namespace engine
