#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/EnumNames.h"

namespace engine {

enum class ValueOrigin {
    Static,   // the key is defined nowhere
    Default,  // the in-app default
    Remote    // the activated value of the last fetch
};
template <>
struct EnumNames<ValueOrigin> {
    static constexpr EnumName<ValueOrigin> entries[] = {
        {ValueOrigin::Static, "Static"}, {ValueOrigin::Default, "Default"}, {ValueOrigin::Remote, "Remote"}};
};

// Thrown when a value's text does not read as the type asked for.
class RemoteConfigValueError : public std::runtime_error {
public:
    explicit RemoteConfigValueError(const std::string& what) : std::runtime_error(what) {}
};

// A value as the remote-configuration service serves it: a text, read as a type on demand.
//
// The service's conversion rule:
// - truth value: case-insensitively "1", "true", "t", "yes", "y", "on" are true and "0",
//   "false", "f", "no", "n", "off" and the empty text are false;
// - double: the whole text, spaces around it aside, is a finite decimal number in the C locale
//   ("1.5", "-2", "3e2");
// - 64-bit integer: the whole text, spaces around it aside, is a base-10 integer with an optional
//   sign that fits in 64 bits ("1.0" and "3e2" are not);
// - any other text throws RemoteConfigValueError (the Try forms answer none instead);
// - a static value (the key is defined nowhere) reads as false, 0, 0 and "".
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, ValueOrigin source) : _text(std::move(text)), _source(source) {}

    ValueOrigin Source() const { return _source; }
    const std::string& StringValue() const { return _text; }
    bool BooleanValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;

    std::optional<bool> TryBooleanValue() const;
    std::optional<double> TryDoubleValue() const;
    std::optional<std::int64_t> TryLongValue() const;

private:
    std::string _text;
    ValueOrigin _source = ValueOrigin::Static;
};

}  // namespace engine
