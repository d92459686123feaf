#include "engine/sdk/AttributionTable.h"

#include <nlohmann/json.hpp>

namespace engine {

AttributionTable AttributionTable::Parse(const std::string& json) {
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        throw AttributionParseError(std::string("The callback data is not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) throw AttributionParseError("The callback data is not a JSON object.");
    AttributionTable table;
    for (auto& [key, value] : doc.items())
        table._entries.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    return table;
}

const std::string* AttributionTable::Find(const std::string& key) const {
    for (auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

std::optional<std::string> AttributionTable::Text(const std::string& key) const {
    if (auto* v = Find(key)) return *v;
    return std::nullopt;
}

std::string AttributionTable::ToString() const {
    std::string text = "{";
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (i) text += ", ";
        text += _entries[i].first + ": " + _entries[i].second;
    }
    return text + "}";
}

}  // namespace engine
