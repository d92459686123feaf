/*
 * Pins down how one text reads as a boolean, a double and a whole number. The Try readers give an
 * empty optional where a text does not fit, and the plain readers throw RemoteConfigValueError for
 * it. The last test goes the other way: a default is turned into text, and the number read back
 * must be the same.
 */
#include "engine/sdk/RemoteConfigValue.h"

#include <gtest/gtest.h>

#include "engine/sdk/RemoteConfigTypes.h"

namespace engine {
namespace {

TEST(RemoteConfigValueTest, TextsReadAsTypesByTheServicesRule) {
    struct Case {
        const char* text;
        std::optional<bool> boolean;
        std::optional<double> number;
        std::optional<std::int64_t> whole;
    };
    // The three readings are independent. "1" fits all of them, "30" is a number but no boolean,
    // and "3e2" is 300 as a double yet no whole number. The last two long rows sit on either side
    // of the 64-bit limit: one past INT64_MAX still reads as a double, but the whole number is
    // empty rather than clamped.
    const Case cases[] = {
        {"true", true, std::nullopt, std::nullopt},
        {"TRUE", true, std::nullopt, std::nullopt},
        {"on", true, std::nullopt, std::nullopt},
        {"1", true, 1.0, 1},
        {"0", false, 0.0, 0},
        {"No", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
        {"30", std::nullopt, 30.0, 30},
        {" -7 ", std::nullopt, -7.0, -7},
        {"+5", std::nullopt, 5.0, 5},
        {"0.25", std::nullopt, 0.25, std::nullopt},
        {"3e2", std::nullopt, 300.0, std::nullopt},
        {"9223372036854775807", std::nullopt, 9223372036854775807.0, INT64_MAX},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"unit/123", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RemoteConfigValue v(c.text, ValueOrigin::Remote);
        EXPECT_EQ(v.TryBooleanValue(), c.boolean);
        EXPECT_EQ(v.TryDoubleValue(), c.number);
        EXPECT_EQ(v.TryLongValue(), c.whole);
        // The stored text stays as it was given: " -7 " parses as -7 but keeps its spaces here.
        EXPECT_EQ(v.StringValue(), c.text);
    }
}

TEST(RemoteConfigValueTest, MalformedTextThrowsAndAStaticValueReadsAsZeroes) {
    RemoteConfigValue bad("maybe", ValueOrigin::Default);
    EXPECT_THROW(bad.BooleanValue(), RemoteConfigValueError);
    EXPECT_THROW(bad.DoubleValue(), RemoteConfigValueError);
    EXPECT_THROW(bad.LongValue(), RemoteConfigValueError);

    // A value built without a text has the origin Static and reads as false and zeroes, where the
    // malformed one above throws.
    RemoteConfigValue none;
    EXPECT_EQ(none.Source(), ValueOrigin::Static);
    EXPECT_FALSE(none.BooleanValue());
    EXPECT_EQ(none.DoubleValue(), 0.0);
    EXPECT_EQ(none.LongValue(), 0);
    EXPECT_EQ(none.StringValue(), "");
}

TEST(RemoteConfigValueTest, InAppDefaultsBecomeTextsThatReadBackAsThemselves) {
    EXPECT_EQ(RemoteConfigDefaultText(true), "true");
    EXPECT_EQ(RemoteConfigDefaultText(std::int64_t{30}), "30");
    // The text must be the short form, not a long expansion of the nearest double, and must still
    // parse to exactly the same double, as the last check shows.
    EXPECT_EQ(RemoteConfigDefaultText(0.1), "0.1");
    EXPECT_EQ(RemoteConfigDefaultText(std::string("unit")), "unit");
    RemoteConfigValue v(RemoteConfigDefaultText(0.1), ValueOrigin::Default);
    EXPECT_EQ(v.DoubleValue(), 0.1);
}

}  // namespace
}  // namespace engine
