#pragma once
#include <any>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// A remote variable's boxed value as JSON (null for nothing), to compare with documents and
// with what the cache holds.
inline nlohmann::json Unboxed(const std::any& value) {
    if (auto* b = std::any_cast<bool>(&value)) return *b;
    if (auto* d = std::any_cast<double>(&value)) return *d;
    if (auto* l = std::any_cast<std::int64_t>(&value)) return *l;
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    return nullptr;
}
