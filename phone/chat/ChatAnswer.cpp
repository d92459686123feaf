#include "phone/chat/ChatAnswer.h"

#include "engine/core/JsonReading.h"

ChatAnswer ChatAnswer::Parse(std::string_view body) {
    // Ordered, so that an object given as "text" prints its members as they came. The depth limit
    // also bounds the recursive dump of a "text" that is not a string.
    auto parsed = engine::JsonReading::ParseOrdered(body);
    if (parsed.refusal == engine::JsonReading::Refusal::NotJson) return {Kind::Fault, "chat answer is not JSON"};
    if (!parsed.Read()) return {Kind::Fault, "chat answer is " + parsed.Why()};
    const auto& json = parsed.value;
    if (!json.is_object()) return {Kind::Fault, "chat answer is not a JSON object"};
    auto text = json.find("text");
    if (text == json.end()) return {Kind::Error, {}};
    return {Kind::Answer, text->is_string() ? text->get<std::string>() : text->dump()};
}

ChatAnswer ChatAnswer::From(const engine::HttpsResult& result) {
    switch (result.outcome) {
        case engine::HttpsOutcome::Fault:
        case engine::HttpsOutcome::TooLarge:
            return {Kind::Fault, result.error};
        case engine::HttpsOutcome::TransportFailure:
            return {Kind::Error, {}};
        case engine::HttpsOutcome::Response:
            break;
    }
    return result.status == 200 ? Parse(result.body) : ChatAnswer{Kind::Error, {}};
}
