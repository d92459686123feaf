/*
 * Reads a served text as a truth value, a double or a 64-bit integer. The Try methods parse and
 * answer nullopt on a mismatch, and the plain ones call them and throw instead. A Static value
 * returns before any parsing, so its empty text gives 0, whereas a served empty text is no number.
 */
#include "engine/sdk/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// The result is a view into the caller's text and is valid only as long as that text. The casts
// matter because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

[[noreturn]] void Fail(const std::string& text, const char* type) {
    throw RemoteConfigValueError("The remote value \"" + text + "\" is not a " + type + ".");
}

}  // namespace

std::optional<bool> RemoteConfigValue::TryBooleanValue() const {
    if (_source == ValueOrigin::Static) return false;
    // The text is not trimmed here, unlike for numbers: "true" with a space before it gives
    // nullopt.
    std::string t = Lower(_text);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (t == yes) return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (t == no) return false;
    return std::nullopt;
}

std::optional<double> RemoteConfigValue::TryDoubleValue() const {
    if (_source == ValueOrigin::Static) return 0.0;
    std::string_view t = Trim(_text);
    // from_chars takes a minus sign but no plus, so a leading plus is removed: "+5" reads as 5.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end check refuses trailing text, as in "1.5x", and isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::int64_t> RemoteConfigValue::TryLongValue() const {
    if (_source == ValueOrigin::Static) return 0;
    std::string_view t = Trim(_text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // For "3e2" parsing stops at the e, so the end check refuses it; 9223372036854775808 is one
    // too large and sets ec.
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

bool RemoteConfigValue::BooleanValue() const {
    auto v = TryBooleanValue();
    // Fail does not return, so the optional below holds a value.
    if (!v) Fail(_text, "truth value");
    return *v;
}

double RemoteConfigValue::DoubleValue() const {
    auto v = TryDoubleValue();
    if (!v) Fail(_text, "number");
    return *v;
}

std::int64_t RemoteConfigValue::LongValue() const {
    auto v = TryLongValue();
    if (!v) Fail(_text, "whole number");
    return *v;
}

}  // namespace engine
