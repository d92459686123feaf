/*
 * Turns the text of one ad event into a struct: FromJson first settles that the text is a JSON
 * object, then hands each key to a reader that looks it up through Member. The readers for text
 * and integers throw on a wrong type, while the lenient one converts. Fields are filled in a
 * local, so a throw halfway leaves the caller no partial event.
 */
#include "services/ads/AdEventData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReading.h"

namespace {

using nlohmann::json;

// Absent and null both give nullptr, which is how the readers keep a field's default. The pointer
// refers into object and lives no longer than it.
const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void ReadText(const json& object, const char* key, std::string& field) {
    const json* value = Member(object, key);
    if (!value) return;
    if (!value->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    field = value->get<std::string>();
}

// The two fields nothing reads take any value, a non-text as its JSON text: an event is never
// dropped over them.
void ReadAnyAsText(const json& object, const char* key, std::string& field) {
    const json* value = Member(object, key);
    // The replace handler matters: by default dump throws on invalid UTF-8, and that exception is
    // not an std::invalid_argument.
    if (value) field = value->is_string() ? value->get<std::string>() : value->dump(-1, ' ', false, json::error_handler_t::replace);
}

// An integer within [low, high]; a number with a fraction or out of range is refused, not cut.
template <class T>
void ReadInteger(const json& object, const char* key, T& field) {
    const json* value = Member(object, key);
    if (!value) return;
    // Unsigned values are compared as unsigned, so none turns negative on the way. For an int32
    // field 2147483648 is refused and -1 passes through the signed branch; 1e3 is refused too, as
    // it parses as floating point.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                          : value->is_number_integer() && value->get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                                value->get<std::int64_t>() <= std::numeric_limits<T>::max();
    if (!fits) throw std::invalid_argument(std::string("\"") + key + "\" is not an integer that fits its field");
    field = value->is_number_unsigned() ? static_cast<T>(value->get<std::uint64_t>()) : static_cast<T>(value->get<std::int64_t>());
}

}  // namespace

AdEventData AdEventData::FromJson(const std::string& text) {
    const auto read = engine::JsonReading::Parse(text);
    if (!read.Read()) throw std::invalid_argument(read.Error("the ad event"));
    // Without this check an array would pass as an event of defaults, since find on a non-object
    // finds nothing.
    if (!read.value.is_object()) throw std::invalid_argument("the ad event is not a JSON object");
    AdEventData data;
    ReadText(read.value, "eventName", data.eventName);
    ReadInteger(read.value, "valueMicros", data.valueMicros);
    ReadText(read.value, "currencyCode", data.currencyCode);
    ReadInteger(read.value, "precisionType", data.precisionType);
    ReadAnyAsText(read.value, "errorCode", data.errorCode);
    ReadAnyAsText(read.value, "message", data.message);
    return data;
}
