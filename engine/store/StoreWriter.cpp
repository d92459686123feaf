/*
 * Writes compact JSON straight into one string, without building a tree. The string is kept longer
 * than the text, and _size marks where the text ends, so bytes past it mean nothing until Text()
 * cuts them off. Numbers leave a comma behind them, and Text() drops the last one. Strings and
 * keys share the escaping in Quoted, and Json() walks an existing tree through the same calls.
 */
#include "engine/store/StoreWriter.h"

#include <charconv>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t Utf8Sequence(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    // Bounds for the second byte only; the lead bytes E0, ED, F0 and F4 narrow them. E0 80 80 is
    // refused because 80 is below A0.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // overlong
        if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        // Anything higher would lie beyond U+10FFFF.
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below, which would run past the end of a sequence cut short.
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

void StoreWriter::RefuseDepth() {
    throw TooDeep("nested deeper than " + std::to_string(kMaxDepth) + " levels");
}

void StoreWriter::Grow(std::size_t more) {
    // Storage the string holds already is taken a step at a time, as resizing clears what it
    // adds; beyond it the storage doubles.
    constexpr std::size_t kStep = 16 * 1024;
    const std::size_t need = _size + more;
    // With 100000 bytes of capacity, an empty string and 10 bytes wanted, the size becomes 16384.
    // The result is never below need, as need fits the capacity in this branch.
    if (need <= _out.capacity()) _out.resize(std::min(_out.capacity(), std::max(need, _out.size() + kStep)));
    else _out.resize(std::max(_out.size() * 2, need + 256));
}

// Ends the text: a value written afterwards would follow the last one with no comma between them.
// The reference is to the writer's own storage, which a caller may move out.
std::string& StoreWriter::Text() {
    if (_size > 0 && _out[_size - 1] == ',') --_size;
    _out.resize(_size);
    return _out;
}

template <class F>
void StoreWriter::Number(F v) {
    // Ample for 64-bit integers and for the shortest round-trip form of a double, so ec is not
    // looked at.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    Put(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    if constexpr (std::is_floating_point_v<F>) {
        // 3.0 comes out of to_chars as "3", which would read back as an integer; it is stored as
        // "3.0". "1e+20" already reads as a float.
        if (std::string_view(buffer, end).find_first_of(".e") == std::string_view::npos) Put(".0");
    }
    Put(',');
}

void StoreWriter::Int(std::int64_t v) { Number(v); }
void StoreWriter::UInt(std::uint64_t v) { Number(v); }

void StoreWriter::Float(float v) {
    // JSON has no infinity or NaN, so they become null. A float is not widened first: 0.1f gives
    // "0.1", but as a double it would give "0.10000000149011612".
    if (std::isfinite(v)) Number(v);
    else Null();
}

void StoreWriter::Double(double v) {
    if (std::isfinite(v)) Number(v);
    else Null();
}

void StoreWriter::Quoted(std::string_view v) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Plain text is most of what the stores hold: it is checked and copied sixteen bytes at a
    // time, the last sixteen overlapping bytes already done. A signed compare below 0x20 also
    // catches every byte from 0x80 up.
    const auto special = [](const char* at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi8(x, _mm_set1_epi8(0x20)),
                                              _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')),
                                                           _mm_cmpeq_epi8(x, _mm_set1_epi8('\\')))));
    };
    if (v.size() >= 16) {
        // Room for the text and both quotes, so the raw writes below need no further check.
        Reserve(v.size() + 2);
        char* out = _out.data() + _size + 1;
        for (; i + 16 <= v.size() && special(v.data() + i) == 0; i += 16) std::memcpy(out + i, v.data() + i, 16);
        // For 20 plain bytes the loop copies 16, then bytes 4 to 19 are copied again as one block.
        // The middle test tells a short tail from a loop stopped by a special byte: with a quote
        // at byte 2 of 20, the last sixteen look plain, and jumping to the end would leave the
        // quote unescaped.
        if (i < v.size() && i + 16 > v.size() && special(v.data() + v.size() - 16) == 0) {
            std::memcpy(out + v.size() - 16, v.data() + v.size() - 16, 16);
            i = v.size();
        }
        out[-1] = '"';
        // Counts the opening quote and the bytes done so far; the loop below carries on from i.
        _size += 1 + i;
        if (i == v.size()) {
            _out[_size++] = '"';
            return;
        }
    } else {
        Put('"');
    }
#else
    Put('"');
#endif
    std::size_t run = i;  // start of the stretch that needs no escaping
    while (i < v.size()) {
#if defined(__SSE2__)
        // Only moves i on; the bytes are copied later as part of the run.
        if (i + 16 <= v.size() && special(v.data() + i) == 0) {
            i += 16;
            continue;
        }
#endif
        const unsigned char c = static_cast<unsigned char>(v[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // A valid sequence stays in the run as it is. An invalid byte falls through to the
            // switch and becomes U+FFFD, so the output is valid UTF-8 whatever comes in.
            if (std::size_t n = Utf8Sequence(v, i)) {
                i += n;
                continue;
            }
        }
        // The plain stretch has to go out before the escape that follows it.
        Put(v.substr(run, i - run));
        switch (c) {
            case '"': Put("\\\""); break;
            case '\\': Put("\\\\"); break;
            case '\n': Put("\\n"); break;
            case '\r': Put("\\r"); break;
            case '\t': Put("\\t"); break;
            case '\b': Put("\\b"); break;
            case '\f': Put("\\f"); break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                    Put(std::string_view(escape, sizeof escape));
                } else {
                    Put("\xEF\xBF\xBD");
                }
        }
        // Skips one byte only, so after a broken sequence such as C3 followed by "(" the "(" is
        // kept.
        run = ++i;
    }
    Put(v.substr(run));
    Put('"');
}

void StoreWriter::Key(std::string_view key) {
    Quoted(key);
    Put(':');
}

void StoreWriter::IntKey(std::int64_t key) {
    char buffer[32] = {'"'};
    // The two bytes held back are for the closing quote and the colon. Digits and a minus sign
    // need no escaping, so Quoted is not used.
    auto [end, ec] = std::to_chars(buffer + 1, buffer + sizeof buffer - 2, key);
    *end++ = '"';
    *end++ = ':';
    Put(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

void StoreWriter::Json(const nlohmann::json& j) {
    using T = nlohmann::json::value_t;
    switch (j.type()) {
        case T::object:
            BeginObject();
            for (auto it = j.begin(); it != j.end(); ++it) {
                Key(it.key());
                Json(it.value());
            }
            EndObject();
            break;
        case T::array:
            BeginArray();
            for (const auto& v : j) Json(v);
            EndArray();
            break;
        case T::string: String(j.get_ref<const std::string&>()); break;
        case T::boolean: Bool(j.get<bool>()); break;
        case T::number_integer: Int(j.get<std::int64_t>()); break;
        // Kept apart from the signed case: 18446744073709551615 passed through Int would come out
        // as -1.
        case T::number_unsigned: UInt(j.get<std::uint64_t>()); break;
        case T::number_float: Double(j.get<double>()); break;
        // Bytes 1 and 2 without a subtype give {"bytes":[1,2],"subtype":null}.
        case T::binary: {  // as nlohmann writes it
            const auto& b = j.get_binary();
            BeginObject();
            Key("bytes");
            BeginArray();
            for (auto x : b) UInt(x);
            EndArray();
            Key("subtype");
            if (b.has_subtype()) UInt(b.subtype());
            else Null();
            EndObject();
            break;
        }
        case T::null:
        // A discarded value has no JSON form, so null keeps the text parseable.
        case T::discarded: Null(); break;
    }
}

}  // namespace engine
