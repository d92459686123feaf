/*
 * Converts between a signed count of ticks and calendar fields, Unix seconds and ISO text.
 * Calendar fields are worked out afresh from the tick count on each call: whole days go through a
 * day-number-to-date conversion, and the time of day comes from remainders. The constructor runs
 * the opposite way, and AddMonths and ParseIso build their results through it. It takes its fields
 * as given, so ParseIso checks ranges before calling it. ToIsoString tries the fixed-width IsoText
 * first and falls back to printf.
 */
#include "engine/core/DateTime.h"

#include <cstdio>

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count towards the previous year, which puts the leap day at the very
    // end of the counted year.
    y -= m <= 2;
    // Rounds down for negative years too: y = -1 gives era -1, not 0, so yoe stays within 0 to
    // 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March = 0 (the unsigned -3 wraps back into range), and (153 * month + 2) /
    // 5 is the number of days before that month: 31 for April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves day zero from 0000-03-01 to 1970-01-01. For 1970-01-01 itself: era 4, yoe 369, doy
    // 306, doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. Day 1460 is a 29 February that still belongs
    // to year 3: 1460 - 1 = 1459 gives 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the previous year, so they get their year back here.
    year = static_cast<int>(y + (month <= 2));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _kind(kind) {
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                        kUnixEpochDays;
    _ticks = days * kTicksPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) *
                                       TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime d;
    d._ticks = ticks;
    d._kind = kind;
    return d;
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return FromTicks(kUnixEpochDays * kTicksPerDay +
                         static_cast<std::int64_t>(seconds * TimeSpan::kTicksPerSecond),
                     kind);
}

double DateTime::ToUnixSeconds() const {
    // Subtracts as integers first, so times near 1970 keep their full precision and the epoch
    // gives exactly 0.
    return static_cast<double>(_ticks - kUnixEpochDays * kTicksPerDay) / TimeSpan::kTicksPerSecond;
}

static void Fields(std::int64_t ticks, int& y, int& mo, int& d) {
    std::int64_t days = ticks / kTicksPerDay;
    CivilFromDays(days - kUnixEpochDays, y, mo, d);
}

int DateTime::Year() const { int y, m, d; Fields(_ticks, y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Fields(_ticks, y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Fields(_ticks, y, m, d); return d; }
int DateTime::Hour() const { return static_cast<int>((_ticks % kTicksPerDay) / (TimeSpan::kTicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>((_ticks / (TimeSpan::kTicksPerSecond * 60)) % 60); }
int DateTime::Second() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerSecond) % 60); }
int DateTime::DayOfYear() const {
    // Whole days since midnight of 1 January, plus one so that 1 January is day 1.
    return static_cast<int>((_ticks - DateTime(Year(), 1, 1).Ticks()) / kTicksPerDay) + 1;
}
// Tick 0 falls on a Monday, so adding 1 puts Sunday at 0.
int DateTime::DayOfWeek() const { return static_cast<int>((_ticks / kTicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return FromTicks(_ticks - _ticks % kTicksPerDay, _kind); }

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, as it indexes the table directly.
    return month == 2 && leap ? 29 : days[month - 1];
}

DateTime DateTime::AddMonths(int months) const {
    int y = Year(), m = Month(), d = Day();
    // Counts months from zero so that division and remainder carry the year: December 2026 plus 1
    // is 24324, which gives 2027 and month 1.
    int total = y * 12 + (m - 1) + months;
    int ny = total / 12, nm = total % 12 + 1;
    // The shortened day is not remembered: 31 January 2028 plus one month twice ends on 29 March,
    // plus two months at once on 31 March.
    int nd = std::min(d, DaysInMonth(ny, nm));
    return FromTicks(DateTime(ny, nm, nd).Ticks() + _ticks % kTicksPerDay, _kind);
}

std::string DateTime::ToIsoString() const {
    char buffer[32];
    // The view points into the local buffer, so it is copied into a string before returning.
    if (std::string_view text = IsoText(buffer); !text.empty()) return std::string(text);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", Year(), Month(), Day(),
                  Hour(), Minute(), Second(),
                  static_cast<long long>(_ticks % TimeSpan::kTicksPerSecond),
                  _kind == DateTimeKind::Utc ? "Z" : "");
    return buf;
}

std::string_view DateTime::IsoText(char (&buffer)[32]) const {
    const int year = Year();
    // Hand-written digits, several times faster than printf; what the fixed four digits
    // cannot show is left to printf's forms.
    if (_ticks < 0 || year < 0 || year > 9999) return {};
    const auto digits = [](char* at, std::int64_t value, int count) {
        // Fills from the right, so a short value gets leading zeros: 7 in two places becomes "07".
        for (int k = count - 1; k >= 0; --k, value /= 10) at[k] = static_cast<char>('0' + value % 10);
    };
    digits(buffer, year, 4);
    buffer[4] = '-';
    digits(buffer + 5, Month(), 2);
    buffer[7] = '-';
    digits(buffer + 8, Day(), 2);
    buffer[10] = 'T';
    digits(buffer + 11, Hour(), 2);
    buffer[13] = ':';
    digits(buffer + 14, Minute(), 2);
    buffer[16] = ':';
    digits(buffer + 17, Second(), 2);
    buffer[19] = '.';
    digits(buffer + 20, _ticks % TimeSpan::kTicksPerSecond, 7);
    // The text up to the seventh fraction digit is 27 characters, 28 with the Z; no terminator is
    // written, so callers must use the view's length.
    std::size_t size = 27;
    if (_kind == DateTimeKind::Utc) buffer[size++] = 'Z';
    return {buffer, size};
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    char rest[32] = {0};
    // The number of converted fields shows how far the text went: 3 is a date alone, with the time
    // left at midnight, and 7 means something follows the seconds.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%31s", &y, &mo, &d, &h, &mi, &s, rest);
    // The order matters: n < 3 leaves some date fields unset, and the month must be in range
    // before DaysInMonth looks it up.
    if (n < 3 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    std::string tail = n == 7 ? rest : "";
    std::int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::size_t i = 0;
    if (i < tail.size() && tail[i] == '.') {
        ++i;
        int digits = 0;
        while (i < tail.size() && tail[i] >= '0' && tail[i] <= '9') {
            // Digits past the seventh are consumed but dropped, and missing ones are filled with
            // zeros below: ".25" becomes 2500000 ticks.
            if (digits < 7) fraction = fraction * 10 + (tail[i] - '0'), ++digits;
            ++i;
        }
        while (digits++ < 7) fraction *= 10;
    }
    if (i < tail.size() && tail[i] == 'Z') kind = DateTimeKind::Utc, ++i;
    // Leftover text, such as an offset "+02:00", rejects the whole input.
    if (i != tail.size()) return std::nullopt;
    return FromTicks(DateTime(y, mo, d, h, mi, s).Ticks() + fraction, kind);
}

}  // namespace engine
