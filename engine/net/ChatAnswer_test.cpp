#include "engine/net/ChatAnswer.h"

#include <gtest/gtest.h>

#include "engine/testkit/HostileJson.h"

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

// Whatever the server sends, the answer is read or refused as a fault, and a "text" that is no
// string is printed only when it is shallow enough to print.
TEST(ChatAnswerTest, AHostileAnswerIsAFaultNamingWhy) {
    using Refusal = JsonReading::Refusal;
    for (const auto& c : HostileJson::Documents()) {
        SCOPED_TRACE(c.name);
        auto answer = ChatAnswer::Parse(c.text);
        if (c.usable) {
            EXPECT_EQ(answer.kind, Kind::Answer);
            const auto text = nlohmann::json::parse(c.text)["text"];
            EXPECT_TRUE(answer.text == (text.is_string() ? text.get<std::string>() : text.dump()));
            continue;
        }
        EXPECT_EQ(answer.kind, Kind::Fault);
        switch (c.refusal) {
            case Refusal::TooDeep: EXPECT_EQ(answer.text, "chat answer is nested deeper than 256 levels"); break;
            case Refusal::NotJson: EXPECT_EQ(answer.text, "chat answer is not JSON"); break;
            case Refusal::None: EXPECT_EQ(answer.text, "chat answer is not a JSON object"); break;
        }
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
