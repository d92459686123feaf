#include "engine/net/ChatAnswer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = ChatAnswer::Kind;

// The answers the loopback tests do not already send through a real connection.
TEST(ChatAnswerTest, ParseReadsTextOfAnyKind) {
    struct Case {
        std::string_view body;
        Kind kind;
        std::string text;
    } cases[] = {
        {R"({"text": ""})", Kind::Answer, ""},
        {R"({"text": "say \"hi\"\n"})", Kind::Answer, "say \"hi\"\n"},
        {R"({"text": "\u00e9t\u00e9"})", Kind::Answer, "\xC3\xA9t\xC3\xA9"},
        {R"({"text": null})", Kind::Answer, "null"},
        {R"({"text": true})", Kind::Answer, "true"},
        {R"({"text": 2.5})", Kind::Answer, "2.5"},
        {R"({"text": {"b": 1, "a": [2]}})", Kind::Answer, R"({"b":1,"a":[2]})"},
        {R"({"id": 7, "text": "Hi", "more": {}})", Kind::Answer, "Hi"},
        {"\xEF\xBB\xBF{\"text\": \"Hi\"}", Kind::Answer, "Hi"},  // a byte order mark
        {R"({"Text": "Hi"})", Kind::Error, ""},
        {R"({})", Kind::Error, ""},
        {"   ", Kind::Fault, "chat answer is not JSON"},
        {R"({"text": "Hi"} trailing)", Kind::Fault, "chat answer is not JSON"},
        {R"("Hi")", Kind::Fault, "chat answer is not a JSON object"},
        {"null", Kind::Fault, "chat answer is not a JSON object"},
    };
    for (const auto& c : cases) {
        auto answer = ChatAnswer::Parse(c.body);
        EXPECT_EQ(answer.kind, c.kind) << c.body;
        EXPECT_EQ(answer.text, c.text) << c.body;
    }
}

TEST(ChatAnswerTest, FromMapsOutcomes) {
    auto fault = ChatAnswer::From({HttpsOutcome::Fault, 0, {}, "certificate cannot be opened"});
    EXPECT_EQ(fault.kind, Kind::Fault);
    EXPECT_EQ(fault.text, "certificate cannot be opened");
    EXPECT_EQ(ChatAnswer::From({HttpsOutcome::TransportFailure, 0, {}, "refused"}).kind, Kind::Error);
    // A status other than 200 is an error whatever its body says.
    EXPECT_EQ(ChatAnswer::From({HttpsOutcome::Response, 201, R"({"text": "Hi"})", {}}).kind, Kind::Error);
    auto ok = ChatAnswer::From({HttpsOutcome::Response, 200, R"({"text": "Hi"})", {}});
    EXPECT_EQ(ok.kind, Kind::Answer);
    EXPECT_EQ(ok.text, "Hi");
}

}  // namespace
}  // namespace engine
