/*
 * Checks that enumeration texts are looked up by value and by exact text, both while compiling and
 * at run time. Two enumerations get a default table through specialisation, and a further table
 * for one of them is passed as an explicit template argument, to show that a lookup reads just the
 * table it was given.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Values with gaps, so that a table read by position instead of by value goes wrong.
enum class Mood { Calm = 0, Happy = 3, Angry = 7 };
// Green is 0 and Red is 1, which leaves 2 as a value outside the table.
enum class Signal { Green, Red };

// A second set of texts for Mood, with its own text for a value it does not list.
struct MoodWords {
    // Happy has no entry here, so looking it up must give the unknown text below.
    static constexpr engine::EnumName<Mood> entries[] = {{Mood::Calm, "calm down"},
                                                         {Mood::Angry, "shout"}};
    static constexpr const char* unknown = "mutter";
};

}  // namespace

// Stands outside the unnamed namespace, because a specialisation must be declared in a scope that
// encloses the template's own, and before the first lookup that needs it.
template <>
struct engine::EnumNames<Mood> {
    static constexpr EnumName<Mood> entries[] = {
        {Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Angry, "Angry"}};
};

template <>
struct engine::EnumNames<Signal> {
    static constexpr EnumName<Signal> entries[] = {{Signal::Green, "GREEN"}, {Signal::Red, "RED"}};
};

namespace {

using engine::NameOf;
using engine::ParseName;

// Stops the build if a lookup can't run at compile time. The string_view makes this a comparison
// of characters, not of pointers.
static_assert(std::string_view(NameOf(Mood::Angry)) == "Angry");
static_assert(ParseName<Mood>("Happy") == Mood::Happy);

TEST(EnumNamesTest, EveryValueGoesToItsTextAndBack) {
    struct Case {
        Mood value;
        const char* text;
    };
    const Case cases[] = {{Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Angry, "Angry"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::string(NameOf(c.value)), c.text);
        EXPECT_EQ(ParseName<Mood>(c.text), c.value);
    }
    EXPECT_EQ(std::string(NameOf(Signal::Red)), "RED");
    EXPECT_EQ(ParseName<Signal>("GREEN"), Signal::Green);
}

TEST(EnumNamesTest, OnlyAnExactTextParses) {
    // "3" is Happy's number, "?" is what NameOf gives for an unlisted value, and "GREEN" belongs
    // to the other enumeration; none is a text in Mood's table.
    const char* const texts[] = {"happy", "HAPPY", " Happy", "Happy ", "Hap",
                                 "Happyy", "3", "", "?", "GREEN"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseName<Mood>(text), std::nullopt);
    }
}

TEST(EnumNamesTest, AValueTheTableDoesNotListHasTheTablesUnknownText) {
    // 1 lies in the gap between Calm and Happy; used as a position it would wrongly find "Happy".
    EXPECT_EQ(std::string(NameOf(static_cast<Mood>(1))), "?");
    EXPECT_EQ(std::string(NameOf(static_cast<Signal>(2))), "?");
    EXPECT_EQ(std::string(NameOf<Mood, MoodWords>(Mood::Happy)), "mutter");
}

TEST(EnumNamesTest, ASecondTableGivesItsOwnTextsBothWays) {
    EXPECT_EQ(std::string(NameOf<Mood, MoodWords>(Mood::Angry)), "shout");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ((ParseName<Mood, MoodWords>("calm down")), Mood::Calm);
    EXPECT_EQ((ParseName<Mood, MoodWords>("Calm")), std::nullopt);
    EXPECT_EQ(std::string(NameOf(Mood::Angry)), "Angry");
}

}  // namespace
