/*
 * Turns values into text and fills numbered placeholders such as {0} or {1:N2} in a format string.
 * FormatList walks the format once and hands each usable placeholder's specifier to Render on the
 * chosen argument; Render picks plain, zero-padded, fixed-decimal, grouped or shortest text by the
 * specifier's letter. A placeholder that can't be used is copied to the output as it stands, with
 * no error raised.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// Works in the value's own type: 0.1f gives "0.1", while the same value widened to double would
// need many more digits.
template <class F>
std::string ShortestText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Zero is below the 1e-5 limit, so without this line it would be written in scientific form.
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    char buf[64];
    F mag = std::fabs(v);
    bool scientific = mag >= static_cast<F>(1e15) || mag < static_cast<F>(1e-5);
    // With no precision given, to_chars writes the fewest digits that read back as the same value.
    // Fixed form is kept to magnitudes from 1e-5 up to 1e15, which the buffer easily holds.
    auto res = std::to_chars(buf, buf + sizeof buf, v,
                             scientific ? std::chars_format::scientific : std::chars_format::fixed);
    std::string s(buf, res.ptr);
    if (scientific) {
        // "1e+15" -> "1E+15", "1.5e-07" -> "1.5E-07"
        auto e = s.find('e');
        if (e != std::string::npos) {
            // Splits around the 'e': "1.5e-07" gives "1.5", '-' and "07". Exponents of three
            // digits pass through whole.
            std::string mant = s.substr(0, e);
            char sign = s[e + 1];
            std::string digits = s.substr(e + 2);
            while (digits.size() < 2) digits = "0" + digits;
            s = mant + "E" + sign + digits;
        }
    }
    return s;
}

std::string GroupThousands(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        // Commas go where a multiple of three digits is still to come: in "1234567" after the 1 (6
        // left) and the 4 (3 left). The input must be digits alone, as a sign would be counted as
        // one.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string Fixed(double v, int decimals) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // A small negative value can round to nothing but zeros, and then loses its sign: -0.001 with
    // two decimals gives "0.00", while "-0.01" keeps it.
    if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos))
        s.erase(0, 1);
    return s;
}

}  // namespace

std::string ToText(float v) { return ShortestText(v); }
std::string ToText(double v) { return ShortestText(v); }

std::string FormatArg::Render(std::string_view spec) const {
    // Clearing this bit maps 'n' to 'N', so specifiers work in either case.
    char kind = spec.empty() ? '\0' : static_cast<char>(spec[0] & ~0x20);  // upper-case
    int precision = -1;
    // The copy gives atoi the terminator a string_view may lack. A bare letter leaves the
    // precision at -1, which F and N read as two decimals.
    if (spec.size() > 1) precision = std::atoi(std::string(spec.substr(1)).c_str());

    // Strings ignore the specifier.
    if (auto* s = std::get_if<std::string>(&_value)) return *s;

    if (auto* i = std::get_if<std::int64_t>(&_value)) {
        std::int64_t v = *i;
        switch (kind) {
            case '\0': return std::to_string(v);
            case 'D': {
                // The sign is put back after padding, so the precision counts digits only: -5 with
                // D3 gives "-005".
                std::string digits = std::to_string(v < 0 ? -v : v);
                while (static_cast<int>(digits.size()) < precision) digits = "0" + digits;
                return (v < 0 ? "-" : "") + digits;
            }
            case 'F': return Fixed(static_cast<double>(v), precision < 0 ? 2 : precision);
            case 'N': {
                std::string fixed = Fixed(static_cast<double>(v), precision < 0 ? 2 : precision);
                // The sign and the fraction are set aside while the whole part is grouped: -1234
                // with N2 goes from "-1234.50"-style pieces, here "1234" and ".00", to
                // "-1,234.00".
                bool neg = fixed[0] == '-';
                if (neg) fixed.erase(0, 1);
                auto dot = fixed.find('.');
                // With zero decimals there is no point; dot is then npos and the whole text is
                // taken.
                std::string whole = fixed.substr(0, dot);
                std::string frac = dot == std::string::npos ? "" : fixed.substr(dot);
                return (neg ? "-" : "") + GroupThousands(whole) + frac;
            }
            default: return std::to_string(v);
        }
    }

    double v = std::holds_alternative<float>(_value) ? static_cast<double>(std::get<float>(_value))
                                                     : std::get<double>(_value);
    switch (kind) {
        case 'F': return Fixed(v, precision < 0 ? 2 : precision);
        case 'N': {
            std::string fixed = Fixed(v, precision < 0 ? 2 : precision);
            bool neg = fixed[0] == '-';
            if (neg) fixed.erase(0, 1);
            auto dot = fixed.find('.');
            std::string whole = fixed.substr(0, dot);
            std::string frac = dot == std::string::npos ? "" : fixed.substr(dot);
            return (neg ? "-" : "") + GroupThousands(whole) + frac;
        }
        default:
            // Goes back to the stored float, because the widened copy in v would show extra
            // digits.
            return std::holds_alternative<float>(_value) ? ShortestText(std::get<float>(_value))
                                                          : ShortestText(v);
    }
}

std::string FormatList(std::string_view format, const FormatArg* args, std::size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as "{0}" and no
        // argument is used.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = format.find('}', i);
        // An opening brace that is never closed ends the scan, and the rest is copied unchanged.
        if (close == std::string_view::npos) {
            out += format.substr(i);
            break;
        }
        std::string_view inner = format.substr(i + 1, close - i - 1);
        std::string_view index = inner.substr(0, inner.find(':'));
        std::string_view spec =
            inner.find(':') == std::string_view::npos ? "" : inner.substr(inner.find(':') + 1);
        std::size_t n = 0;
        auto r = std::from_chars(index.data(), index.data() + index.size(), n);
        // The index must be digits through to its end and below count, so "{}", "{name}" and "{0
        // }" stay in the output as written.
        if (r.ec != std::errc() || r.ptr != index.data() + index.size() || n >= count) {
            out += format.substr(i, close - i + 1);
        } else {
            out += args[n].Render(spec);
        }
        // Jumps to the closing brace, which the loop's own step then passes. Inserted text is not
        // scanned again, so braces inside an argument come out unchanged.
        i = close;
    }
    return out;
}

}  // namespace engine
