#include "engine/core/Settings.h"

#include <mutex>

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

void Settings::Replace(json values) {
    std::lock_guard lock(S().mutex);
    S().values = values.is_object() ? std::move(values) : json::object();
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
