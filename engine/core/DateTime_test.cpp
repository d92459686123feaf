/*
 * Pins the date arithmetic at day, month and year boundaries, the ISO text in both directions, and
 * a hand-driven clock whose monotonic, UTC and local times must move together.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Clock.h"

namespace engine {
namespace {

TEST(DateTime, CivilFieldsAndArithmetic) {
    DateTime d(2026, 12, 31, 23, 30, 0);
    EXPECT_EQ(d.AddHours(1).Year(), 2027);
    EXPECT_EQ(d.AddHours(1).Month(), 1);
    EXPECT_EQ(d.AddHours(1).Day(), 1);
    EXPECT_EQ(d.AddHours(1).Hour(), 0);
    // 2028 is a leap year, so day 31 is cut to 29 and does not run over into March.
    EXPECT_EQ(DateTime(2028, 1, 31).AddMonths(1).Day(), 29);
    EXPECT_EQ(DateTime(2026, 12, 30).DayOfWeek(), 3);  // a Wednesday
    EXPECT_DOUBLE_EQ((DateTime(2026, 1, 2) - DateTime(2026, 1, 1)).TotalHours(), 24);
    EXPECT_EQ(DateTime(1970, 1, 1).ToUnixSeconds(), 0);
}

TEST(DateTime, IsoRoundTrip) {
    // A quarter of a second is exact in binary, so the fraction is exactly 2500000 ticks.
    DateTime d = DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc).AddSeconds(0.25);
    auto text = d.ToIsoString();
    EXPECT_EQ(text, "2026-03-04T05:06:07.2500000Z");
    auto back = DateTime::ParseIso(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, d);
    // Equality compares ticks alone, so the kind needs its own check.
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
    // Well formed, but the day is beyond the end of February.
    EXPECT_FALSE(DateTime::ParseIso("2026-02-30T00:00:00"));
    EXPECT_FALSE(DateTime::ParseIso("yesterday"));
}

TEST(DateTime, IsoTextShowsEveryFieldInItsFixedWidth) {
    // The nines would carry into 2027 if the fraction were rounded, and the year 987 and the
    // fraction 0000123 need their leading zeros.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime(2026, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddSeconds(0.9999999), "2026-12-31T23:59:59.9999999Z"},
        {DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc), "0001-01-01T00:00:00.0000000Z"},
        {DateTime(987, 6, 5, 4, 3, 2).AddSeconds(0.0000123), "0987-06-05T04:03:02.0000123"},
        {DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddSeconds(0.5), "9999-12-31T23:59:59.5000000Z"},
        {DateTime::FromTicks(0), "0001-01-01T00:00:00.0000000"},
    };
    for (const auto& [d, expected] : cases) {
        char buffer[32];
        EXPECT_EQ(d.IsoText(buffer), expected);
        EXPECT_EQ(d.ToIsoString(), expected);
    }
}

TEST(FakeClock, AdvancesMonotonicAndUtcTogether) {
    FakeClock c(DateTime(2026, 1, 1, 23, 30, 0, DateTimeKind::Utc));
    c.SetLocalOffset(3600);
    // Half an hour after 23:30 is midnight UTC, and the offset of 3600 seconds makes it 01:00
    // local.
    c.Advance(1800);
    EXPECT_DOUBLE_EQ(c.Monotonic(), 1800);
    EXPECT_EQ(c.UtcNow().Hour(), 0);
    EXPECT_EQ(c.LocalNow().Hour(), 1);
    EXPECT_EQ(c.LocalNow().Kind(), DateTimeKind::Local);
    c.Advance(-5);  // time never goes back
    EXPECT_DOUBLE_EQ(c.Monotonic(), 1800);
}

}  // namespace
}  // namespace engine
