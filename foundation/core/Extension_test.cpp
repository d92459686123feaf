/*
 * Tests the shuffle, the name parsing and the gizmo circles of Extension. The shuffle runs on a
 * scripted random source that supplies given numbers and notes the ranges asked for, so its
 * results are exact. TryParse runs on an enum declared here with its own name table, and the
 * circles are checked through recorded debug lines.
 */
#include "foundation/core/Extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/testkit/EngineTest.h"
#include "engine/world/DebugLines.h"
#include "engine/world/GizmoPen.h"
#include "foundation/core/testkit/ScriptedRandom.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;

class ExtensionTest : public ::testing::Test {
protected:
    // Puts the given draws into the engine's global generator and hands the source back, so that a
    // test can also read which ranges were asked for.
    std::shared_ptr<ScriptedRandom> Script(std::vector<int> ints) {
        auto source = std::make_shared<ScriptedRandom>(std::move(ints));
        engine::Random::SetSource(source);
        return source;
    }
    // The generator is global, so the script is taken out again here; otherwise a later test could
    // draw from it.
    void TearDown() override { engine::Random::Reset(); }
};

TEST_F(ExtensionTest, ShuffleDrawsFromEachPositionToTheEndAndSwaps) {
    // Four items take three draws, because the last item has no later one to trade with.
    auto random = Script({2, 3, 2});
    std::vector<std::string> list = {"a", "b", "c", "d"};
    Extension::Shuffle(list);
    // i=0 swaps with 2: c b a d; i=1 with 3: c d a b; i=2 with itself.
    EXPECT_EQ(list, (std::vector<std::string>{"c", "d", "a", "b"}));
    EXPECT_EQ(random->draws, (Draws{{0, 4}, {1, 4}, {2, 4}}));
}

TEST_F(ExtensionTest, ShuffleOfFewerThanTwoItemsDrawsNothing) {
    // The script is empty because the early return comes before the first draw.
    auto random = Script({});
    std::vector<int> empty;
    std::vector<int> one = {7};
    Extension::Shuffle(empty);
    Extension::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(random->draws.empty());
}

TEST_F(ExtensionTest, ShuffleOfTwoItemsSwapsOnlyWhenTheDrawIsOne) {
    for (int j : {0, 1}) {
        auto random = Script({j});
        std::vector<int> list = {1, 2};
        Extension::Shuffle(list);
        // A draw of 0 trades the first item with itself; a draw of 1 trades the two.
        EXPECT_EQ(list, j == 0 ? (std::vector<int>{1, 2}) : (std::vector<int>{2, 1}));
        EXPECT_EQ(random->draws, (Draws{{0, 2}}));
    }
}

TEST_F(ExtensionTest, EveryDrawSequenceOfThreeItemsGivesADifferentPermutation) {
    // Three choices then two: six equally likely sequences for six orders, so each order has
    // probability 1/6 under a uniform generator.
    std::set<std::vector<int>> seen;
    for (int first = 0; first < 3; ++first) {
        // The second draw comes from [1, 3), so it starts at 1. For example, draws 1 and 2 turn 1
        // 2 3 into 2 1 3 and then 2 3 1.
        for (int second = 1; second < 3; ++second) {
            Script({first, second});
            std::vector<int> list = {1, 2, 3};
            Extension::Shuffle(list);
            seen.insert(list);
        }
    }
    EXPECT_EQ(seen.size(), 6u);
}

// Calm has the value 0, so it is what T{} gives when a name fails to parse.
enum class Mood { Calm = 0, Happy = 3, Angry = 7 };
// A second enum type, passed as the unread first argument to show that it need not match the
// parsed type.
enum class Other { Any };

}  // namespace

// The table specializes a template of namespace engine, which cannot be done from inside the
// unnamed namespace, so that one is closed before it and reopened after.
template <>
struct engine::EnumNames<Mood> {
    static constexpr EnumName<Mood> entries[] = {
        {Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Angry, "Angry"}};
};

namespace {

TEST(ExtensionTryParseTest, NamesOfTheTypeParseAndAnythingElseLeavesTheDefault) {
    struct Case {
        const char* text;
        bool parsed;
        Mood value;
    };
    const Case cases[] = {
        {"Happy", true, Mood::Happy}, {"Angry", true, Mood::Angry}, {"Calm", true, Mood::Calm},
        {"happy", false, Mood::Calm}, {"Sad", false, Mood::Calm},   {"3", false, Mood::Calm},
        {"", false, Mood::Calm},      {" Happy", false, Mood::Calm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts away from the default, so the failing rows prove that the old value is
        // overwritten with Calm.
        Mood out = Mood::Angry;
        EXPECT_EQ(Extension::TryParse(Other::Any, c.text, out), c.parsed);
        EXPECT_EQ(out, c.value);
    }
}

}  // namespace

namespace {

class ExtensionGizmoTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DebugLines::SetEnabled(true);
    }
};

TEST_F(ExtensionGizmoTest, DrawsNinetyNineSegmentsRoundTheCentreInTheHorizontalPlane) {
    const engine::Color red{1, 0, 0, 1};
    Extension::DrawGizmosCircle(nullptr, {1, 2, 3}, 2.0f, red);
    const auto& lines = engine::DebugLines::Recorded();
    ASSERT_EQ(lines.size(), 99u);
    EXPECT_EQ(engine::GizmoPen::GetColor(), red);
    EXPECT_EQ(lines.front().from, (engine::Vector3{3, 2, 3}));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].color, red);
        EXPECT_FLOAT_EQ(lines[i].to.y, 2);
        EXPECT_NEAR(engine::Vector3::Distance(lines[i].to, {1, 2, 3}), 2, 1e-5);
        // The first segment has no predecessor to compare with.
        if (i > 0) {
            EXPECT_EQ(lines[i].from, lines[i - 1].to);
        }
    }
    // The last point, one step short of the first, is left unjoined to it.
    const double last = 99 * 2 * std::numbers::pi / 100;
    // The last angle is 356.4 degrees, which puts the end near x = 2.996 and z = 2.874, short of
    // the start at (3, 2, 3).
    EXPECT_NEAR(lines.back().to.x, 1 + 2 * std::cos(last), 1e-5);
    EXPECT_NEAR(lines.back().to.z, 3 + 2 * std::sin(last), 1e-5);
}

TEST_F(ExtensionGizmoTest, TheTurnedFormTurnsEachPointAboutTheCentre) {
    // A quarter turn about x lays the circle into the upright plane z = const.
    Extension::DrawGizmosCircle(nullptr, {0, 0, 5}, engine::Quaternion::Euler({90, 0, 0}), 1.0f, engine::Color::White());
    const auto& lines = engine::DebugLines::Recorded();
    ASSERT_EQ(lines.size(), 99u);
    for (const auto& line : lines) {
        EXPECT_NEAR(line.to.z, 5, 1e-5);
        EXPECT_NEAR(engine::Vector3::Distance(line.to, {0, 0, 5}), 1, 1e-5);
    }
}

}  // namespace
