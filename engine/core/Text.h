#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::Text {

// Invariant-culture case mapping: ASCII and the Latin-1 letters (UTF-8), nothing else changes.
std::string ToLowerInvariant(std::string_view s);
std::string ToUpperInvariant(std::string_view s);
std::string Trim(std::string_view s);
std::vector<std::string> Split(std::string_view s, char sep);
bool Contains(std::string_view haystack, std::string_view needle);
bool StartsWith(std::string_view s, std::string_view prefix);
// Number of Unicode code points in a UTF-8 text.
int Utf8Length(std::string_view s);

}  // namespace engine::Text
