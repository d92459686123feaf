/*
 * Pins the exact texts that Format and ToText produce, together with the rounding helpers and the
 * case mapping and length count of Text. The rows of the first table are formatted while the table
 * is built, then compared in one loop.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

TEST(Format, CompositeFormats) {
    struct Case { std::string got, want; };
    // Ties go to the even neighbour: 59.5 becomes 60, 58.5 becomes 58, and 2.25, exact in binary,
    // becomes 2.2. The cast of 57.9f truncates before Format sees it.
    const Case cases[] = {
        {Format("{0}", 5), "5"},
        {Format("{0:D2}:{1:D2}", 3, 7), "03:07"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:D3}", -5), "-005"},
        {Format("{0}%", static_cast<int>(57.9f)), "57%"},
        {Format("{0} FPS", Math::RoundToInt(59.5f)), "60 FPS"},
        {Format("{0} FPS", Math::RoundToInt(58.5f)), "58 FPS"},
        {Format("{0:F1}", 2.25), "2.2"},
        {Format("{0:N0}", 1250000), "1,250,000"},
        {Format("{1}-{0}", "a", "b"), "b-a"},
        {Format("{{0}} {0}", 1), "{0} 1"},
        {Format("{3}", 1), "{3}"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1.5), "1.5"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", true), "True"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, ShortestTextOfFloatWidenedToDouble) {
    // 12345 micros as a float quotient, widened to double, keeps the float's binary value.
    float f = 12345 / 1e6f;
    EXPECT_EQ(ToText(f), "0.012345");
    EXPECT_EQ(ToText(static_cast<double>(f)), "0.01234500017017126");
}

TEST(Text, InvariantLowerCasing) {
    EXPECT_EQ(Text::ToLowerInvariant("Hello ÄÖÜ World"), "hello äöü world");
    EXPECT_EQ(Text::ToUpperInvariant("abc é"), "ABC É");
    // Counts characters, not bytes: é takes two bytes, so these five characters fill six.
    EXPECT_EQ(Text::Utf8Length("héllo"), 5);
}

}  // namespace
}  // namespace engine
