/*
 * Tests the depth limit of JsonReading from both sides: on text while it is parsed, and on values
 * already built in memory. HostileJson supplies the nested input, and the expected refusals sit
 * exactly at the limit and one level past it. The remaining tests fix the wording of refusals and
 * the member order.
 */
#include "engine/core/JsonReading.h"

#include <gtest/gtest.h>

#include "engine/testkit/HostileJson.h"

namespace engine {
namespace {

using Refusal = JsonReading::Refusal;
constexpr std::size_t kLimit = JsonReading::kMaxDepth;

std::string DeepArrays(std::size_t depth) { return HostileJson::NestedArrays(depth); }
std::string DeepObjects(std::size_t depth) { return HostileJson::NestedObjects(depth); }

// The unclosed row is also invalid JSON, but it must report TooDeep, because the builder stops at
// bracket 257 and never reaches the end of the text. The sibling row holds two arrays of depth 255
// inside one more, which makes 256 and not 511, so the depth has to fall again when a container
// closes. The string row includes an escaped quote, after which the brackets still belong to the
// string.
TEST(JsonReadingTest, RefusesTextNestedPastTheLimitAndReadsEverythingWithinIt) {
    struct Case {
        const char* name;
        std::string text;
        Refusal refusal;
    } cases[] = {
        {"arrays at the limit", DeepArrays(kLimit), Refusal::None},
        {"objects at the limit", DeepObjects(kLimit), Refusal::None},
        {"arrays past the limit", DeepArrays(kLimit + 1), Refusal::TooDeep},
        {"objects past the limit", DeepObjects(kLimit + 1), Refusal::TooDeep},
        {"far past the limit, never closed", std::string(1000000, '['), Refusal::TooDeep},
        {"brackets inside a string do not nest",
         "[\"" + std::string(kLimit * 4, '[') + "\\\"" + std::string(kLimit * 4, '{') + "\"]", Refusal::None},
        {"siblings do not add up", "[" + DeepArrays(kLimit - 1) + "," + DeepArrays(kLimit - 1) + "]", Refusal::None},
        {"a scalar", "12", Refusal::None},
        {"a byte order mark", "\xEF\xBB\xBF{}", Refusal::None},
        {"cut short", R"({"a": [1, )", Refusal::NotJson},
        {"garbage", "\x01\xff\xfe{", Refusal::NotJson},
        {"empty", "", Refusal::NotJson},
        {"trailing text", "{} {}", Refusal::NotJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = JsonReading::Parse(c.text);
        EXPECT_EQ(parsed.refusal, c.refusal);
        // A refused document must not leave a half-built value behind.
        EXPECT_EQ(parsed.value.is_discarded(), c.refusal != Refusal::None);
        EXPECT_EQ(JsonReading::ParseOrdered(c.text).refusal, c.refusal);
    }
}

TEST(JsonReadingTest, ARefusalNamesItsSourceAndWhy) {
    EXPECT_EQ(JsonReading::Parse(DeepArrays(kLimit + 1)).Error("saves.json"),
              "saves.json is nested deeper than 256 levels");
    auto broken = JsonReading::Parse("[1,");
    EXPECT_EQ(broken.Why(), "not valid JSON");
    // rfind from position 0 is a prefix test; the rest of the message is the parser's own wording
    // and is not pinned.
    EXPECT_EQ(broken.Error("chat answer").rfind("chat answer is not valid JSON: [json.exception.parse_error", 0), 0u)
        << broken.Error("chat answer");
}

TEST(JsonReadingTest, OrderedReadingKeepsTheMembersInTheirOrder) {
    auto parsed = JsonReading::ParseOrdered(R"({"b": 1, "a": {"d": 2, "c": 3}})");
    ASSERT_TRUE(parsed.Read());
    EXPECT_EQ(parsed.value.dump(), R"({"b":1,"a":{"d":2,"c":3}})");
    // Plain nlohmann::json sorts its members by name, which shows what ParseOrdered adds.
    EXPECT_EQ(JsonReading::Parse(R"({"b": 1, "a": 2})").value.dump(), R"({"a":2,"b":1})");
}

TEST(JsonReadingTest, ADeepValueInMemoryIsMeasuredAndDestroyedWithoutRecursion) {
    EXPECT_FALSE(JsonReading::NestsDeeperThan(HostileJson::DeepValue(kLimit)));
    EXPECT_TRUE(JsonReading::NestsDeeperThan(HostileJson::DeepValue(kLimit + 1)));
    EXPECT_FALSE(JsonReading::NestsDeeperThan(nlohmann::json::parse(DeepObjects(3)), 3));
    EXPECT_TRUE(JsonReading::NestsDeeperThan(nlohmann::json::parse(DeepObjects(4)), 3));
    // A scalar is at level 0, so even a limit of 0 is not exceeded.
    EXPECT_FALSE(JsonReading::NestsDeeperThan(nlohmann::json("text"), 0));
    // Far deeper than any stack holds frames for: nlohmann destroys a value iteratively.
    auto deep = HostileJson::DeepValue(1000000);
    EXPECT_TRUE(JsonReading::NestsDeeperThan(deep));
    // Assigning null destroys the million levels here, inside the test body.
    deep = nullptr;
}

}  // namespace
}  // namespace engine
