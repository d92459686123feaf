/*
 * Turns typed text into a printable line by walking it one UTF-8 sequence at a time.
 * SequenceLength judges the bytes at the current position; Of then copies the sequence, escapes
 * it, or escapes a single bad byte and tries again at the next one.
 */
#include "engine/core/InputEcho.h"

#include <cstdio>

namespace engine {
namespace {

std::string Hex(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Length of the well-formed UTF-8 sequence at the start of s, 0 when it is none (a stray
// continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t SequenceLength(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Read without a check, so s must hold at least one byte; the loop in Of guarantees it.
    unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                       : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // The second byte settles what the lead cannot: after E0 or F0 a low one makes an overlong
    // form, after ED a high one makes a surrogate, after F4 a high one passes U+10FFFF.
    if (length == 3 && lead == 0xE0 && byte(1) < 0xA0) return 0;
    if (length == 3 && lead == 0xED && byte(1) >= 0xA0) return 0;
    if (length == 4 && lead == 0xF0 && byte(1) < 0x90) return 0;
    if (length == 4 && lead == 0xF4 && byte(1) >= 0x90) return 0;
    return length;
}

}  // namespace

std::string InputEcho::Of(std::string_view typed) {
    std::string out;
    int chars = 0;
    std::size_t i = 0;
    for (; i < typed.size() && chars < MaxChars; ++chars) {
        std::size_t length = SequenceLength(typed.substr(i));
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (length == 0) {
            out += Hex("\\x%02x", c);
            i += 1;
            continue;
        }
        // For lead C2 the second byte equals the code point: C2 9B is U+009B. A length of 2
        // guarantees that byte exists.
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(typed[i + 1]) < 0xA0) {
            out += Hex("\\u%04x", static_cast<unsigned char>(typed[i + 1]));  // U+0080..U+009F
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += Hex("\\x%02x", c);
        } else {
            out.append(typed.substr(i, length));
        }
        i += length;
    }
    // Exactly MaxChars characters leave nothing over, so they get no dots.
    if (i < typed.size()) out += "...";
    return out;
}

}  // namespace engine
