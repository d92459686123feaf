#include "engine/sdk/AttributionTable.h"

#include "engine/core/JsonReading.h"

namespace engine {

AttributionTable AttributionTable::Parse(const std::string& json) {
    auto parsed = JsonReading::ParseOrdered(json);
    if (!parsed.Read()) throw AttributionParseError(parsed.Error("The callback data"));
    auto& doc = parsed.value;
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
