#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static TimeSpan FromSeconds(double s) { return {static_cast<std::int64_t>(s * kTicksPerSecond)}; }
    static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
    static TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400); }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }
    int Days() const { return static_cast<int>(ticks / (kTicksPerSecond * 86400)); }
    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator-() const { return {-ticks}; }
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time of day, counted in ticks from 0001-01-01 00:00, as the app stores it.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime MinValue() { return {}; }

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    double ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;
    int DayOfWeek() const;  // 0 = Sunday
    DateTime Date() const;  // midnight of the same day
    static int DaysInMonth(int year, int month);

    DateTime AddSeconds(double s) const { return FromTicks(_ticks + TimeSpan::FromSeconds(s).ticks, _kind); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400); }
    DateTime AddMonths(int months) const;
    DateTime Add(TimeSpan t) const { return FromTicks(_ticks + t.ticks, _kind); }
    DateTime WithKind(DateTimeKind k) const { return FromTicks(_ticks, k); }

    TimeSpan operator-(const DateTime& o) const { return {_ticks - o._ticks}; }
    bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
    auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

    // Round-trip text, "2026-12-30T06:23:19.0000000Z" for UTC, no suffix otherwise.
    std::string ToIsoString() const;
    // The same text written into `buffer` without making a string (a saved record writes one
    // per chat); empty where the fixed widths do not fit (before tick 0, past year 9999), which
    // ToIsoString still shows.
    std::string_view IsoText(char (&buffer)[32]) const;
    static std::optional<DateTime> ParseIso(const std::string& text);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
