/*
 * Checks both Url functions against tables of input and expected output, one loop per table.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlTest, EscapeKeepsOnlyUnreservedCharacters) {
    // The input holding a NUL byte is given an explicit length, because a view built from the bare
    // literal would end at the NUL.
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"two words", "two%20words"},
        {"&=?#/\\", "%26%3D%3F%23%2F%5C"},
        {"+%", "%2B%25"},
        {"!*'();:@$,[]", "%21%2A%27%28%29%3B%3A%40%24%2C%5B%5D"},
        {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},  // "été"
        {"\xE6\x97\xA5", "%E6%97%A5"},           // a CJK letter, three bytes
        {std::string_view("a\0b\n", 4), "a%00b%0A"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed input tells which row
    // failed.
    for (const auto& c : cases) EXPECT_EQ(Url::Escape(c.in), c.out) << c.in;
}

TEST(UrlTest, ForLogDropsQueryFragmentAndUserInformation) {
    // The row with '@' in its path must come back unchanged: only an '@' before the first path
    // slash marks user information.
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"https://host/chat?prompt=secret&user=42", "https://host/chat"},
        {"https://host:8443/a/b#part?x", "https://host:8443/a/b"},
        {"https://user:pw@host/chat?q=1", "https://host/chat"},
        {"https://host?q=1", "https://host"},
        {"https://host/path/with@sign", "https://host/path/with@sign"},
        {"/relative?q", "/relative"},
    };
    for (const auto& c : cases) EXPECT_EQ(Url::ForLog(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace engine
