#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AttributionParseError : public std::runtime_error {
public:
    explicit AttributionParseError(const std::string& what) : std::runtime_error(what) {}
};

// The attribution service's reading of a callback's JSON object: its members in document order,
// each value as text (a string as it stands, anything else as its JSON text, so null is "null").
class AttributionTable {
public:
    // Throws AttributionParseError when the text is not a JSON object, or nests deeper than
    // JsonReading allows.
    static AttributionTable Parse(const std::string& json);

    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    std::optional<std::string> Text(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }
    // "{af_status: Organic, media_source: x}"; "{}" when empty.
    std::string ToString() const;

private:
    const std::string* Find(const std::string& key) const;
    std::vector<std::pair<std::string, std::string>> _entries;
};

}  // namespace engine
