/*
 * Pins down the helpers' exact results, mostly as tables of input and expected output. The plain
 * tests need no engine scene; stopping routines and finding touches run on the engine fixture,
 * where frames are stepped by hand. Tests that change the shared separator or random source put it
 * back at their end, because other tests read the same state.
 */
#include "foundation/core/UtilGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cctype>
#include <string>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/Input.h"
#include "foundation/core/testkit/ScriptedRandom.h"

namespace {

using engine::Color;

TEST(UtilGameTest, MoneyTextShortensByThousandsWithOneDecimalRoundedToEven) {
    struct Case {
        std::int64_t amount;
        const char* text;
    };
    // The suffix is chosen before rounding, so 999999 stays in thousands: 999.999 rounds to 1000
    // and reads "1000K", not "1M".
    const Case cases[] = {
        {999, "999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1250000, "1.2M"},  // 1.25: the tie goes to the even digit
        {1350000, "1.4M"},
        {2000000000, "2B"},
        {16777217, "16.8M"},  // 16777216 as a float before dividing
        {1, "1"},
        {0, "0"},
        {-5, "0"},
        {999999, "1000K"},
        {1000000000000000000, "1000000000B"},
        {INT64_MAX, "9223371776B"},  // 2^63 / 10^9 in floats
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(UtilGame::ConvertMoneyToText(c.amount), c.text);
    }
}

TEST(UtilGameTest, MoneyTextUsesTheLocaleDecimalSeparator) {
    UtilGame::SetDecimalSeparator(",");
    EXPECT_EQ(UtilGame::ConvertMoneyToText(1500), "1,5K");
    // A whole result has no separator to replace.
    EXPECT_EQ(UtilGame::ConvertMoneyToText(2000), "2K");
    // The separator is static and this test has no fixture to restore it.
    UtilGame::SetDecimalSeparator(".");
}

TEST(UtilGameTest, WithReplacesOnlyTheGivenComponents) {
    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    // With no parts the float overload is chosen, since the template asks for at least one. The
    // float arguments in the next lines rule the template out as well.
    EXPECT_EQ(UtilGame::With(c), c);
    EXPECT_EQ(UtilGame::With(c, std::nullopt, std::nullopt, std::nullopt, 0.9f), Color(0.1f, 0.2f, 0.3f, 0.9f));
    EXPECT_EQ(UtilGame::With(c, 1.0f, std::nullopt, 0.0f), Color(1.0f, 0.2f, 0.0f, 0.4f));
    // Whole numbers are 0 to 255.
    EXPECT_EQ(UtilGame::With(c, 255), Color(1.0f, 0.2f, 0.3f, 0.4f));
    // 51 / 255 is 0.2, the green that c already has. The 0 is a given value, not one left out, so
    // alpha drops to 0.
    EXPECT_EQ(UtilGame::With(c, std::nullopt, 51, std::nullopt, 0), Color(0.1f, 0.2f, 0.3f, 0.0f));
}

// The consonant-vowel pairs of a generated name, or -1 when it is not made of such pairs with
// its first consonant in capitals.
int Pairs(const std::string& name) {
    const std::string consonants = "bcdfghjklmnpqrstvwx";
    const std::string vowels = "aeiouy";
    std::size_t at = 0;
    int pairs = 0;
    while (at < name.size()) {
        // Only the first pair is read without regard to case; a capital in a later pair matches
        // nothing and gives -1.
        auto letter = [&](std::size_t i) {
            return pairs == 0 ? static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))) : name[i];
        };
        if (pairs == 0 && !std::isupper(static_cast<unsigned char>(name[at]))) return -1;
        // The two-letter consonants are tried first; otherwise "s" would match alone and the "h"
        // after it would fail as a vowel.
        if (at + 1 < name.size() && (letter(at) == 's' || letter(at) == 'z') && letter(at + 1) == 'h') at += 2;
        else if (consonants.find(letter(at)) != std::string::npos) at += 1;
        else return -1;
        if (at >= name.size() || vowels.find(name[at]) == std::string::npos) return -1;
        // "ae" must be taken whole, or its "e" would be read as the next consonant. At the end of
        // the name compare simply looks at the one letter left.
        at += name.compare(at, 2, "ae") == 0 ? 2 : 1;
        ++pairs;
    }
    return pairs;
}

TEST(UtilGameTest, GeneratedNamesHaveConsonantVowelPairsFromAFreshGenerator) {
    struct Case {
        int len;
        int pairs;
    };
    // Lengths 0 and 1 still give one pair, and odd lengths round up.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}, Case{8, 4}}) {
        SCOPED_TRACE(c.len);
        std::string name = UtilGame::GenerateName(c.len);
        EXPECT_EQ(Pairs(name), c.pairs) << name;
        EXPECT_EQ(UtilGame::GenerateName(c.len), name);  // every call starts on the default seed
    }
    // So a longer name continues a shorter one.
    EXPECT_EQ(UtilGame::GenerateName(5).rfind(UtilGame::GenerateName(3), 0), 0u);
    EXPECT_EQ(UtilGame::GenerateName(), UtilGame::GenerateName(4));
}

TEST(UtilGameTest, GetRandomIsAPercentChanceOfOneDrawFromZeroTo99) {
    struct Case {
        int draw;
        int chance;
        bool result;
    };
    for (Case c : {Case{0, 0, false}, Case{99, 100, true}, Case{0, 100, true}, Case{49, 50, true}, Case{50, 50, false}}) {
        SCOPED_TRACE(std::to_string(c.draw) + " against " + std::to_string(c.chance));
        // A new script for each case leaves a single recorded draw to compare below, with 100 as
        // the exclusive upper bound.
        auto random = std::make_shared<ScriptedRandom>(std::vector<int>{c.draw});
        engine::Random::SetSource(random);
        EXPECT_EQ(UtilGame::GetRandom(c.chance), c.result);
        EXPECT_EQ(random->draws, (std::vector<std::pair<int, int>>{{0, 100}}));
    }
    // Later tests would otherwise go on drawing from the last script.
    engine::Random::Reset();
}

TEST(UtilGameTest, NamesHoldBoysThenGirls) {
    EXPECT_EQ(UtilGame::NAMES.front(), "Jack");
    EXPECT_EQ(UtilGame::NAMES[140], "Conor");
    EXPECT_EQ(UtilGame::NAMES[141], "Olivia");
    EXPECT_EQ(UtilGame::NAMES.back(), "Sarah");
    EXPECT_EQ(std::count(UtilGame::NAMES.begin(), UtilGame::NAMES.end(), "Rowan"), 2);
}

// Its routine counts a tick per frame and never finishes by itself, so it can end only by being
// stopped.
class Ticker : public engine::Script {
    RINGLET_TYPE(Ticker, engine::Script)
public:
    int ticks = 0;
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
};
RINGLET_DEFINE_TYPE(Ticker, "Tests.Ticker") {}

class UtilGameEngineTest : public engine::EngineTest {};

TEST_F(UtilGameEngineTest, StopEndsTheGivenRoutineAndIgnoresNone) {
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<Ticker>();
    auto running = owner->StartRoutine(owner->Tick());
    // Each of these calls lacks one half, the routine or the owner, and must leave the routine
    // running.
    UtilGame::Stop(engine::RoutineHandle(), owner);
    UtilGame::Stop(running, nullptr);
    Frame();
    EXPECT_TRUE(running.IsRunning());
    // Taken before the stop, so any tick in the following frame would show.
    const int before = owner->ticks;
    UtilGame::Stop(running, owner);
    Frame();
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(owner->ticks, before);
}

TEST_F(UtilGameEngineTest, TouchOverTheInterfaceIsFoundAmongAllTouches) {
    using namespace engine::ui;
    auto* canvas = engine::ui::testing::MakeCanvas();
    engine::ui::testing::MakeImage(canvas->GetTransform(), "Panel", {0, 0, 100, 100});
    EXPECT_FALSE(UtilGame::CheckTouchUI());
    // The first touch misses the panel and the second hits it, so looking at the first touch alone
    // would not pass.
    Input::TouchDown(3, {500, 500});
    Frame();
    EXPECT_FALSE(UtilGame::CheckTouchUI());
    Input::TouchDown(4, {50, 50});
    Frame();
    EXPECT_TRUE(UtilGame::CheckTouchUI());
    Input::TouchUp(4);
    Frame();
    Frame();
    EXPECT_FALSE(UtilGame::CheckTouchUI());
}

}  // namespace
