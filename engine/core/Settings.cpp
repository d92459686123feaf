#include "engine/core/Settings.h"

#include <algorithm>
#include <mutex>

#include "engine/core/JsonReading.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct Store {
    std::mutex mutex;
    json values = json::object();
};

Store& S() {
    static Store s;
    static const bool registered = [] {
        StaticReset::Register(&Settings::Reset);
        return true;
    }();
    (void)registered;
    return s;
}

json::json_pointer Pointer(const std::string& path) { return json::json_pointer("/" + path); }

}  // namespace

// Settings are copied and printed by nlohmann's recursive walks, so they stay within the depth
// JsonReading allows for any document.
void Settings::Replace(json values) {
    const bool tooDeep = JsonReading::NestsDeeperThan(values);
    if (tooDeep)
        Log::Error("Settings: the values are " + JsonReading::Why(JsonReading::Refusal::TooDeep) + "; using none");
    std::lock_guard lock(S().mutex);
    S().values = values.is_object() && !tooDeep ? std::move(values) : json::object();
}

const json& Settings::All() { return S().values; }

std::optional<json> Settings::Find(const std::string& path) {
    std::lock_guard lock(S().mutex);
    try {
        auto p = Pointer(path);
        if (!S().values.contains(p)) return std::nullopt;
        return S().values.at(p);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

bool Settings::Has(const std::string& path) { return Find(path).has_value(); }

void Settings::Set(const std::string& path, json value) {
    // Each level of the path is one level of the settings around the value.
    const std::size_t levels = static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')) + 1;
    if (levels > JsonReading::kMaxDepth || JsonReading::NestsDeeperThan(value, JsonReading::kMaxDepth - levels)) {
        Log::Error("Settings: \"" + path + "\" is not set: the settings would be " +
                   JsonReading::Why(JsonReading::Refusal::TooDeep));
        return;
    }
    std::lock_guard lock(S().mutex);
    S().values[Pointer(path)] = std::move(value);
}

std::string Settings::GetString(const std::string& path, const std::string& fallback) {
    auto v = Find(path);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Settings::GetNumber(const std::string& path, double fallback) {
    auto v = Find(path);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::GetBool(const std::string& path, bool fallback) {
    auto v = Find(path);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

void Settings::Reset() {
    std::lock_guard lock(S().mutex);
    S().values = json::object();
}

}  // namespace engine
