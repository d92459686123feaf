/*
 * Checks how a request line splits into its parts and how query parameters are found and decoded,
 * on requests built straight from literals.
 */
#include "tools/chat-backend/ChatRequest.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

TEST(ChatRequestTest, SplitsTheRequestLine) {
    ChatRequest r{"GET /chat?prompt=a HTTP/1.1", {}};
    EXPECT_EQ(r.Method(), "GET");
    EXPECT_EQ(r.Target(), "/chat?prompt=a");
    EXPECT_EQ(r.Path(), "/chat");
}

TEST(ChatRequestTest, QueryValuesAreDecoded) {
    // Names are decoded too, so `%70ct` answers to `pct`. A parameter without a value reads as
    // empty, not as missing, and malformed escapes stay as written.
    ChatRequest r{"GET /chat?prompt=a%20b%2Bc+d&level=2&user=&flag&%70ct=%E2%82%AC&bad=%zz%4 HTTP/1.1", {}};
    struct Case {
        const char* name;
        std::optional<std::string> value;
    } cases[] = {
        {"prompt", "a b+c d"}, {"level", "2"}, {"user", ""},   {"flag", ""},
        {"pct", "\xE2\x82\xAC"}, {"bad", "%zz%4"}, {"missing", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(r.Query(c.name), c.value) << c.name;
    EXPECT_EQ((ChatRequest{"GET /chat HTTP/1.1", {}}).Query("prompt"), std::nullopt);
}

}  // namespace
}  // namespace tools
