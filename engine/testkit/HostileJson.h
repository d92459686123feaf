#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/JsonReading.h"

namespace engine {

// JSON documents that a broken disk or a hostile server may hand any reader, for the tests of
// every reader. The objects among them keep their content under "text", the member both a chat
// answer and a store key can hold.
struct HostileJson {
    std::string name;
    std::string text;
    // How JsonReading takes it.
    JsonReading::Refusal refusal;
    // Read and an object: a store loads it, a chat answer reads its "text".
    bool usable;

    static std::string NestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
    static std::string NestedObjects(std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += R"({"k":)";
        return text + "1" + std::string(depth, '}');
    }
    // Arrays depth levels deep, built in memory without recursion (a copy of it would recurse).
    static nlohmann::json DeepValue(std::size_t depth) {
        nlohmann::json root;
        nlohmann::json* inner = &root;
        for (std::size_t i = 0; i < depth; ++i) {
            *inner = nlohmann::json::array({nullptr});
            inner = &inner->back();
        }
        return root;
    }
    // {"text": <value>}: one level deeper than the value.
    static std::string UnderText(const std::string& value) { return R"({"text": )" + value + "}"; }

    static std::vector<HostileJson> Documents() {
        using R = JsonReading::Refusal;
        constexpr std::size_t limit = JsonReading::kMaxDepth;
        return {
            {"arrays at the limit", UnderText(NestedArrays(limit - 1)), R::None, true},
            {"arrays past the limit", UnderText(NestedArrays(limit)), R::TooDeep, false},
            {"objects at the limit", UnderText(NestedObjects(limit - 1)), R::None, true},
            {"objects past the limit", UnderText(NestedObjects(limit)), R::TooDeep, false},
            {"arrays far past the limit", UnderText(NestedArrays(100000)), R::TooDeep, false},
            {"objects far past the limit, cut short", UnderText(NestedObjects(100000)).substr(0, 500000), R::TooDeep,
             false},
            {"a string of several megabytes", UnderText("\"" + std::string(4 << 20, 'x') + "\""), R::None, true},
            {"a string of several megabytes, cut short", UnderText("\"" + std::string(4 << 20, 'x')), R::NotJson,
             false},
            {"an array at the top", R"([{"text": "Hi"}])", R::None, false},
            {"a string at the top", R"("text")", R::None, false},
            {"a number at the top", "42", R::None, false},
            {"null at the top", "null", R::None, false},
            {"cut short", R"({"text": [1, {"a": )", R::NotJson, false},
            {"garbage bytes", std::string("\x00\xff\x7f{\x80\"", 6), R::NotJson, false},
            {"invalid UTF-8 in a string", "{\"text\": \"\xC0\xAF\"}", R::NotJson, false},
            {"two documents", R"({"text": 1} {"text": 2})", R::NotJson, false},
        };
    }
};

}  // namespace engine
