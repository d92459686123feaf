/*
 * Checks the stored text of DateTime values, both through the nlohmann conversions and through
 * StoreWriter. The first test swaps in a fake clock, since local times depend on the zone it
 * reports, and resets it at the end.
 */
#include "engine/store/StoreJson.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace engine {
namespace {

TEST(StoreJson, DateTimesAreStoredAsRoundTripText) {
    auto clock = std::make_shared<FakeClock>();
    Clock::Set(clock);
    struct Case {
        DateTime value;
        std::int64_t offset;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc).AddSeconds(0.25), 0, "2026-01-02T03:04:05.2500000Z"},
        {DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Local), 3600, "2026-01-02T03:04:05.0000000+01:00"},
        {DateTime(2026, 7, 1, 0, 0, 0, DateTimeKind::Local), -(9 * 3600 + 1800), "2026-07-01T00:00:00.0000000-09:30"},
        {DateTime(2026, 7, 1, 0, 0, 0), 3600, "2026-07-01T00:00:00.0000000"},
    };
    for (const auto& c : cases) {
        // Set before the conversion, as writing and reading both ask the clock; with one offset
        // for both, the wall time must come back unchanged.
        clock->SetLocalOffset(c.offset);
        nlohmann::json j = c.value;
        EXPECT_EQ(j, c.text);
        auto back = j.get<DateTime>();
        EXPECT_EQ(back, c.value) << c.text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
    // Each is valid JSON, so the throw comes from the conversion: month 13, a "Z" with an offset,
    // and a number.
    for (const char* bad : {"\"2026-13-01T00:00:00\"", "\"2026-01-01T00:00:00Z+01:00\"", "12"})
        EXPECT_ANY_THROW(nlohmann::json::parse(bad).get<DateTime>()) << bad;
    Clock::Reset();
}

// The text is written without printf; it must stay the text ToIsoString gives.
TEST(StoreJson, DateTimeTextIsTheIsoTextOfTheDate) {
    // No local dates here, as DateTimeText adds an offset that ToIsoString lacks.
    const DateTime cases[] = {
        DateTime(2026, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddSeconds(0.9999999),
        DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc),
        DateTime(987, 6, 5, 4, 3, 2).AddSeconds(0.0000123),
        DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddSeconds(0.5),
        DateTime::FromTicks(0),
    };
    for (const auto& d : cases) {
        EXPECT_EQ(StoreJson::DateTimeText(d), d.ToIsoString());
        // ToText goes through WriteDateTime, so this also covers the buffer route.
        EXPECT_EQ(StoreJson::ToText(d), "\"" + d.ToIsoString() + "\"");
    }
}

}  // namespace
}  // namespace engine
