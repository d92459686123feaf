/*
 * Turns DateTime values into stored text and back, and names JSON kinds for error messages.
 * WriteDateTime tries the date's own text in a stack buffer and falls back to DateTimeText, which
 * appends an offset to local times; from_json undoes this with SplitOffset. Both directions ask
 * the shared Clock for the zone.
 */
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
    // "2026-01-02" ends in "-01-02", which has a sign but no colon at its fourth place, so a bare
    // date stays whole.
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

}  // namespace

void WriteDateTime(StoreWriter& w, const DateTime& d) {
    char buffer[32];
    // Local dates are given an empty view on purpose, as their text needs the offset DateTimeText
    // adds.
    std::string_view text = d.Kind() == DateTimeKind::Local ? std::string_view() : d.IsoText(buffer);
    if (text.empty()) w.String(DateTimeText(d));
    else w.String(text);
}

std::string DateTimeText(const DateTime& d) {
    std::string text = d.ToIsoString();
    if (d.Kind() == DateTimeKind::Local) {
        // The zone's offset at that wall time: found from the instant the wall time would be in UTC.
        auto& clock = Clock::Get();
        auto guess = d.WithKind(DateTimeKind::Utc);
        // Two lookups matter near a zone change. If +1 h becomes +2 h at 01:00 UTC, wall time
        // 01:30 read as UTC gives +2 h; stepping back to 23:30 gives the right +1 h.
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
    // An offset after a "Z" would name two zones, so it is refused.
    if (!parsed || (local && parsed->Kind() == engine::DateTimeKind::Utc))
        throw std::runtime_error("\"" + j.get<std::string>() + "\" is not a DateTime");
    if (!local) {
        d = *parsed;
        return;
    }
    // 12:00+02:00 becomes 10:00 UTC, then 11:00 local if the clock now stands at +1 h.
    auto utc = parsed->AddSeconds(-static_cast<double>(offset)).WithKind(engine::DateTimeKind::Utc);
    d = utc.AddSeconds(static_cast<double>(engine::Clock::Get().LocalOffsetSeconds(utc)))
            .WithKind(engine::DateTimeKind::Local);
}

}  // namespace nlohmann
