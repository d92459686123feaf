/*
 * Checks line breaking, measuring, alignment and decoding on plain strings, without a scene.
 * Size20() fixes the font size, so with the default metrics the expected widths and heights can be
 * worked out by counting characters and lines. The wrapping cases share one parameterised test,
 * and the tests after it cover where the block and its lines are placed.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// Font size 20 with the default metrics: 10 units per character, 25 per line.
TextLayout::Settings Size20(bool wrap = true, BoxAlign a = BoxAlign::UpperLeft) { return {20, wrap, a}; }

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
    float widest;
    int characters;
};

// GoogleTest finds this overload and prints the case's name, not its raw bytes, when a test fails.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class UiTextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(UiTextWrap, LinesWidthsAndCounts) {
    const auto& c = GetParam();
    // The height of 100 does not limit the number of lines; only the width takes part in wrapping.
    auto r = TextLayout::Compute(c.text, Size20(c.wrap), Rect{0, 0, c.width, 100});
    std::vector<std::string> lines;
    for (auto& l : r.lines) lines.push_back(l.text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(r.LineCount(), static_cast<int>(c.lines.size()));
    EXPECT_FLOAT_EQ(r.width, c.widest);
    EXPECT_FLOAT_EQ(r.height, 25.0f * static_cast<float>(c.lines.size()));
    EXPECT_EQ(r.characterCount, c.characters);
}

// The counts include spaces that are not drawn: "aaaa    bbbb" has 12 characters, though its
// widest line is 4 * 10 = 40. The two wide characters advance 20 each, and their six bytes count
// as 2. The names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiTextWrap,
    ::testing::Values(
        WrapCase{"OneLine", "Hello", 100, true, {"Hello"}, 50, 5},
        WrapCase{"WrapsAtTheWidth", "Hello world", 100, true, {"Hello", "world"}, 50, 11},
        WrapCase{"ExactFitStaysOnOneLine", "Hello world", 110, true, {"Hello world"}, 110, 11},
        WrapCase{"GreedyFill", "one two three", 80, true, {"one two", "three"}, 70, 13},
        WrapCase{"SpacesAtTheBreakAreDropped", "aaaa    bbbb", 60, true, {"aaaa", "bbbb"}, 40, 12},
        WrapCase{"LongWordBreaksBetweenCharacters", "abcdefghijkl", 50, true, {"abcde", "fghij", "kl"}, 50, 12},
        WrapCase{"ExplicitBreaks", "a\nb", 500, true, {"a", "b"}, 10, 2},
        WrapCase{"EmptyLineBetweenBreaks", "a\n\nb", 500, true, {"a", "", "b"}, 10, 2},
        WrapCase{"TrailingBreakStartsALine", "a\n", 500, true, {"a", ""}, 10, 1},
        WrapCase{"CarriageReturnPairIsOneBreak", "a\r\nb", 500, true, {"a", "b"}, 10, 2},
        WrapCase{"NoWrapWhenOff", "Hello world", 50, false, {"Hello world"}, 110, 11},
        WrapCase{"BreaksEvenWhenWrapIsOff", "ab\ncd", 5, false, {"ab", "cd"}, 20, 4},
        WrapCase{"TrailingSpacesNotMeasured", "ab  ", 500, true, {"ab"}, 20, 4},
        WrapCase{"WideCharactersAdvanceAFullEm", "\xE6\x97\xA5\xE6\x9C\xAC", 500, true, {"\xE6\x97\xA5\xE6\x9C\xAC"}, 40, 2},
        WrapCase{"MarkupIsText", "<b>hi</b>", 500, true, {"<b>hi</b>"}, 90, 9},
        WrapCase{"EmptyText", "", 500, true, {}, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(UiTextLayout, BoundsFollowTheAlignment) {
    Rect area{0, 0, 200, 100};
    struct Case {
        BoxAlign anchor;
        Rect bounds;
    };
    // "Hello" is 50 by 25. Centred in 200 by 100 it starts at 100 - 25 = 75 and 50 - 12.5 = 37.5;
    // at the lower right it starts at 200 - 50 = 150 and 0.
    for (auto c : {Case{BoxAlign::UpperLeft, {0, 75, 50, 25}}, Case{BoxAlign::MiddleCenter, {75, 37.5f, 50, 25}},
                   Case{BoxAlign::LowerRight, {150, 0, 50, 25}}, Case{BoxAlign::UpperCenter, {75, 75, 50, 25}}}) {
        auto r = TextLayout::Compute("Hello", Size20(true, c.anchor), area);
        EXPECT_EQ(r.bounds, c.bounds) << static_cast<int>(c.anchor);
    }
}

TEST(UiTextLayout, BoundsOfCentredLinesSpanTheWidestOne) {
    auto r = TextLayout::Compute("Hello\nHi", Size20(true, BoxAlign::MiddleCenter), Rect{-100, -50, 200, 100});
    // Two lines of 25 make 50, centred on 0, and the "Hello" that is 50 wide covers the "Hi" that
    // is 20 wide.
    EXPECT_EQ(r.bounds, (Rect{-25, -25, 50, 50}));
    EXPECT_FLOAT_EQ(r.bounds.width / 2, 25);
}

TEST(UiTextLayout, EachLineStartsWhereItsAlignmentPutsIt) {
    Rect area{-100, -50, 200, 100};
    struct Case {
        BoxAlign anchor;
        float helloLeft, hiLeft;
    };
    // Each line is aligned by its own width: against the right edge at 100, "Hello" starts at 100
    // - 50 = 50 and "Hi" at 100 - 20 = 80.
    for (auto c : {Case{BoxAlign::UpperLeft, -100, -100}, Case{BoxAlign::MiddleCenter, -25, -10},
                   Case{BoxAlign::LowerRight, 50, 80}}) {
        auto r = TextLayout::Compute("Hello\nHi", Size20(true, c.anchor), area);
        // An ASSERT, because lines[0] and lines[1] are read next.
        ASSERT_EQ(r.LineCount(), 2);
        EXPECT_FLOAT_EQ(r.lines[0].left, c.helloLeft) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.lines[1].left, c.hiLeft) << static_cast<int>(c.anchor);
    }
}

TEST(UiTextLayout, CharactersDecodeAsTheLayoutCountsThem) {
    EXPECT_EQ(TextLayout::Characters("a\xC3\xA9\xE4\xB8\xAD"), (std::u32string{U'a', U'\u00E9', U'\u4E2D'}));
    // A stray continuation byte is a character of its own.
    EXPECT_EQ(TextLayout::Characters("\x80z"), (std::u32string{U'\x80', U'z'}));
}

TEST(UiTextLayout, OtherMetricsScaleEverything) {
    FontMetrics m;
    m.advance = 0.6f;
    m.lineHeight = 1.5f;
    // Three characters at 20 * 0.6 make 36, and two lines at 20 * 1.5 make 60. The metrics are
    // passed in, so the current ones play no part.
    auto r = TextLayout::Compute("abc\nd", Size20(), Rect{0, 0, 500, 100}, m);
    EXPECT_FLOAT_EQ(r.width, 36);
    EXPECT_FLOAT_EQ(r.height, 60);
}

}  // namespace
}  // namespace engine::ui
