/*
 * Checks InputEcho::Of against a table of typed texts and the exact line shown for each, covering
 * escapes, malformed UTF-8 and the cut at eighty characters.
 */
#include "engine/core/InputEcho.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputEcho, ShowsControlBytesEscapedAndCutsAtEightyCharacters) {
    struct Case {
        std::string typed, shown;
    };
    const std::string eighty(80, 'a');
    // Some literals are split because a hex escape takes every hex digit after it and would
    // swallow the 31 of "31m". The null byte is appended as a std::string because a literal
    // converted from const char* ends at the first null.
    const Case cases[] = {
        {"soon", "soon"},
        {"", ""},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {"a\nb\rc\td\x7f" + std::string(1, '\0'), "a\\nb\\rc\\td\\x7f\\x00"},
        {"say \"hi\" \\o/", "say \"hi\" \\o/"},
        {"\xc2\x9b" "31m", "\\u009b31m"},                    // a C1 control, as UTF-8
        {"\x9b" "31m \xff \xc3", "\\x9b31m \\xff \\xc3"},  // bytes that are no UTF-8
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},               // a surrogate
        {"h\xc3\xa9llo \xe2\x82\xac \xf0\x9f\x98\x80", "h\xc3\xa9llo \xe2\x82\xac \xf0\x9f\x98\x80"},
        {eighty, eighty},
        {eighty + "b", eighty + "..."},
        {std::string(10'000'000, 'w'), std::string(80, 'w') + "..."},
        // Characters, not bytes, and never half of one.
        {std::string(79, 'a') + "\xc3\xa9\xc3\xa9", std::string(79, 'a') + "\xc3\xa9..."},
        {std::string(79, 'a') + "\x1b\x1b", std::string(79, 'a') + "\\x1b..."},
    };
    // The failure message is capped so that a long row stays readable.
    for (const auto& c : cases) EXPECT_EQ(InputEcho::Of(c.typed), c.shown) << c.shown.substr(0, 100);
}

}  // namespace
}  // namespace engine
