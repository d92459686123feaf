#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of Format(): numbers keep whether they were integers, floats or doubles, so that
// "{0}" prints them as the app's own language would.
class FormatArg {
public:
    FormatArg(int v) : _value(static_cast<std::int64_t>(v)) {}            // NOLINT
    FormatArg(long v) : _value(static_cast<std::int64_t>(v)) {}           // NOLINT
    FormatArg(long long v) : _value(static_cast<std::int64_t>(v)) {}      // NOLINT
    FormatArg(unsigned v) : _value(static_cast<std::int64_t>(v)) {}       // NOLINT
    FormatArg(float v) : _value(v) {}                                     // NOLINT
    FormatArg(double v) : _value(v) {}                                    // NOLINT
    FormatArg(bool v) : _value(std::string(v ? "True" : "False")) {}      // NOLINT
    FormatArg(const char* v) : _value(std::string(v ? v : "")) {}         // NOLINT
    FormatArg(std::string v) : _value(std::move(v)) {}                    // NOLINT
    FormatArg(std::string_view v) : _value(std::string(v)) {}             // NOLINT

    std::string Render(std::string_view spec) const;

private:
    std::variant<std::int64_t, float, double, std::string> _value;
};

// Composite formatting: "{0}", "{1:D2}", "{0:F1}", "{0:N0}", "{{" and "}}" for braces. An index
// without an argument, or an unknown specifier, is written as it stands.
std::string FormatList(std::string_view format, const FormatArg* args, std::size_t count);

template <class... T>
std::string Format(std::string_view format, const T&... args) {
    if constexpr (sizeof...(T) == 0) {
        return FormatList(format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, list, sizeof...(T));
    }
}

// Shortest text that reads back as the same value, as the app's language prints a float or a
// double ("0.1", "1.5", "1E+15").
std::string ToText(float v);
std::string ToText(double v);

}  // namespace engine
