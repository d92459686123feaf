#include "phone/chat/ChatAnswer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/testkit/HostileJson.h"

namespace {

using engine::HostileJson;
using engine::HttpsOutcome;
using engine::JsonReading;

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


// Whatever bytes a server sends, reading them never throws or crashes, and the kind agrees with
// what the bytes are: an answer only from an object with "text" (its text as a string's characters
// or the value's JSON), an error only from an object without it, a fault with a reason otherwise.
void ExpectReadAsItIs(const std::string& body) {
    ChatAnswer answer;
    ASSERT_NO_THROW(answer = ChatAnswer::Parse(body));
    auto parsed = JsonReading::ParseOrdered(body);
    const bool object = parsed.Read() && parsed.value.is_object();
    switch (answer.kind) {
        case Kind::Answer: {
            ASSERT_TRUE(object);
            const auto& text = parsed.value.at("text");
            EXPECT_EQ(answer.text, text.is_string() ? text.get<std::string>() : text.dump());
            break;
        }
        case Kind::Error:
            ASSERT_TRUE(object);
            EXPECT_FALSE(parsed.value.contains("text"));
            break;
        case Kind::Fault:
            EXPECT_FALSE(object);
            EXPECT_FALSE(answer.text.empty());
            break;
    }
}

TEST(ChatAnswerFuzzTest, RandomBodies) {
    // Bytes drawn mostly from JSON's own alphabet, so that some bodies come close to answers.
    const std::string alphabet = "{}[]\":,. -+0123456789eEtruefalsnxt\\/\x01\xC3\xA9\xFF";
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        for (int i = 0; i < 3000; ++i) {
            std::string body(std::uniform_int_distribution<std::size_t>(0, 64)(random), ' ');
            for (auto& c : body)
                c = random() % 4 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " body " << i);
            ExpectReadAsItIs(body);
        }
    }
}

TEST(ChatAnswerFuzzTest, MutatedAnswers) {
    const std::vector<std::string> answers = {
        R"({"text": "Hi"})", R"({"text": 42, "id": [1, 2, {"a": null}]})", R"({"reply": "x", "text": {"b": [true]}})",
        R"({"text": "caf\u00e9 \"quoted\" \n"})", "{\"text\": \"\xC3\xA9t\xC3\xA9\"}", R"([{"text": "in an array"}])"};
    for (std::uint32_t seed : {11u, 12u, 13u}) {
        std::mt19937 random(seed);
        for (int i = 0; i < 3000; ++i) {
            std::string body = answers[random() % answers.size()];
            // A few edits: a byte changed, dropped or put in, or the body cut short.
            for (int edits = 1 + static_cast<int>(random() % 4); edits > 0 && !body.empty(); --edits) {
                const std::size_t at = random() % body.size();
                switch (random() % 4) {
                    case 0: body[at] = static_cast<char>(random() % 256); break;
                    case 1: body.erase(at, 1); break;
                    case 2: body.insert(at, 1, "{}[]\":,"[random() % 7]); break;
                    case 3: body.resize(at); break;
                }
            }
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " body " << i);
            ExpectReadAsItIs(body);
        }
    }
}

TEST(ChatAnswerFuzzTest, DeepAndLongBodiesAreFaultsOrAnswersQuickly) {
    ExpectReadAsItIs(std::string(100000, '['));
    ExpectReadAsItIs(HostileJson::UnderText(HostileJson::NestedArrays(255)));
    ExpectReadAsItIs(HostileJson::UnderText(HostileJson::NestedArrays(5000)));
    ExpectReadAsItIs(R"({"text": ")" + std::string(1 << 20, 'x') + "\"}");
}

}  // namespace
