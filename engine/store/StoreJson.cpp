#include "engine/store/StoreJson.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"

namespace engine::StoreJson {

std::string KindName(const nlohmann::json& j) {
    if (j.is_number_integer()) return "an integer";
    if (j.is_number_float()) return "a float";
    if (j.is_boolean()) return "a bool";
    if (j.is_string()) return "a string";
    if (j.is_object()) return "an object";
    if (j.is_array()) return "an array";
    if (j.is_null()) return "null";
    return j.type_name();
}

namespace {

// "+hh:mm" or "-hh:mm" at the end of text, as seconds.
bool SplitOffset(std::string& text, std::int64_t& offset) {
    if (text.size() < 6) return false;
    const std::size_t at = text.size() - 6;
    char sign = text[at];
    int h = 0, m = 0;
    if ((sign != '+' && sign != '-') || text[at + 3] != ':' ||
        std::sscanf(text.c_str() + at + 1, "%2d:%2d", &h, &m) != 2)
        return false;
    offset = (sign == '-' ? -1 : 1) * (h * 3600LL + m * 60LL);
    text.resize(at);
    return true;
}

// d.ToIsoString() written by hand, which a full record (a date per chat) writes several times
// faster than printf does; empty for years the fixed four digits cannot show.
std::string_view IsoText(const DateTime& d, char (&buffer)[32]) {
    const int year = d.Year();
    if (d.Ticks() < 0 || year < 0 || year > 9999) return {};
    const auto digits = [](char* at, std::int64_t value, int count) {
        for (int k = count - 1; k >= 0; --k, value /= 10) at[k] = static_cast<char>('0' + value % 10);
    };
    digits(buffer, year, 4);
    buffer[4] = '-';
    digits(buffer + 5, d.Month(), 2);
    buffer[7] = '-';
    digits(buffer + 8, d.Day(), 2);
    buffer[10] = 'T';
    digits(buffer + 11, d.Hour(), 2);
    buffer[13] = ':';
    digits(buffer + 14, d.Minute(), 2);
    buffer[16] = ':';
    digits(buffer + 17, d.Second(), 2);
    buffer[19] = '.';
    digits(buffer + 20, d.Ticks() % TimeSpan::kTicksPerSecond, 7);
    std::size_t size = 27;
    if (d.Kind() == DateTimeKind::Utc) buffer[size++] = 'Z';
    return {buffer, size};
}

}  // namespace

void WriteDateTime(StoreWriter& w, const DateTime& d) {
    char buffer[32];
    std::string_view text = d.Kind() == DateTimeKind::Local ? std::string_view() : IsoText(d, buffer);
    if (text.empty()) w.String(DateTimeText(d));
    else w.String(text);
}

std::string DateTimeText(const DateTime& d) {
    char buffer[32];
    std::string_view iso = IsoText(d, buffer);
    std::string text = iso.empty() ? d.ToIsoString() : std::string(iso);
    if (d.Kind() == DateTimeKind::Local) {
        // The zone's offset at that wall time: found from the instant the wall time would be in UTC.
        auto& clock = Clock::Get();
        auto guess = d.WithKind(DateTimeKind::Utc);
        auto offset = clock.LocalOffsetSeconds(guess.AddSeconds(-static_cast<double>(clock.LocalOffsetSeconds(guess))));
        auto a = std::llabs(offset);
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%c%02lld:%02lld", offset < 0 ? '-' : '+', a / 3600, a % 3600 / 60);
        text += suffix;
    }
    return text;
}

}  // namespace engine::StoreJson

namespace nlohmann {

void adl_serializer<engine::DateTime>::from_json(const json& j, engine::DateTime& d) {
    if (!j.is_string()) throw std::runtime_error("a DateTime is stored as a string, not " + engine::StoreJson::KindName(j));
    std::string text = j.get<std::string>();
    std::int64_t offset = 0;
    bool local = engine::StoreJson::SplitOffset(text, offset);
    auto parsed = engine::DateTime::ParseIso(text);
    if (!parsed || (local && parsed->Kind() == engine::DateTimeKind::Utc))
        throw std::runtime_error("\"" + j.get<std::string>() + "\" is not a DateTime");
    if (!local) {
        d = *parsed;
        return;
    }
    auto utc = parsed->AddSeconds(-static_cast<double>(offset)).WithKind(engine::DateTimeKind::Utc);
    d = utc.AddSeconds(static_cast<double>(engine::Clock::Get().LocalOffsetSeconds(utc)))
            .WithKind(engine::DateTimeKind::Local);
}

}  // namespace nlohmann
