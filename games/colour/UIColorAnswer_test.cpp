/*
 * Drives the answer row in scenes made from JSON, with the random source either seeded or replaced
 * by a scripted one. Build creates the buttons, the markers and the round asset, and each test
 * then calls LoadLevel to colour the row. The scripted source makes the drawn colours and the
 * swaps predictable, so exact rows, draw counts and the fallback can be checked. Other tests cover
 * judging, the decrease booster, the hint hand and the lock after a pick.
 */
#include "games/colour/UIColorAnswer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Color;
using engine::LogLevel;
using nlohmann::json;

// Colour draws in turn (the last colour again once they are used up), integer draws at their
// lower bound: no shuffle.
class ColourDraws : public engine::IRandomSource {
public:
    explicit ColourDraws(const std::vector<Color>& colours) {
        // Colours are flattened to red, green, blue, the order in which SetColors asks for them.
        for (Color c : colours) _values.insert(_values.end(), {c.r, c.g, c.b});
    }
    // The shuffle asks for Range(i, n), so the lower bound swaps each slot with itself and keeps
    // the drawn order.
    int RangeInt(int minInclusive, int) override { return minInclusive; }
    float RangeFloat(float minInclusive, float) override { return minInclusive; }
    float Value() override {
        // Stepping back three values repeats the whole last colour: with two colours, index 6
        // returns to 3. At least one colour must have been given.
        if (_next >= _values.size()) _next = _values.size() - 3;
        ++draws;
        return _values[_next++];
    }
    // Counts single values, so one colour adds three.
    int draws = 0;

private:
    std::vector<float> _values;
    std::size_t _next = 0;
};

float RgbDistance(Color a, Color b) {
    // Alpha is ignored here as it is in NearestDistance, so the test measures the same distance as
    // the code.
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

class UIColorAnswerTest : public engine::EngineTest {
protected:
    static constexpr float kHandOffset[3] = {40, -60, 0};

    // A row of `buttons` colour buttons over one round asset whose right colours are `rights`.
    void Build(int buttons, std::vector<Color> rights, float distance = 0.3f) {
        json colours = json::array();
        for (Color c : rights) colours.push_back({c.r, c.g, c.b, c.a});
        // The asset is loaded once and found again by name, so a second Build within a test keeps
        // the first call's right colours.
        if (!engine::World::Get().FindAsset("TestRound"))
            engine::Documents::LoadAssets(
                {{"round", {{"type", "GuessColorSO"}, {"name", "TestRound"}, {"fields", {{"_correctColors", colours}}}}}});
        json children = json::array();
        json refs = json::array();
        for (int i = 0; i < buttons; ++i) {
            // The ids are spaced by kind: 100 + i for the colour button, 200 + i for its image,
            // 300 + i for the pressable button. The wired call sends a press from 300 + i to
            // Select_OnClick on 100 + i, and each colour button refers back to the row, id 1.
            children.push_back(
                {{"name", "Colour" + std::to_string(i)},
                 {"transform", {{"localPosition", {100.0 * i, 20, 0}}}},
                 {"components",
                  {{{"type", "engine.ui.Image"}, {"id", 200 + i}},
                   {{"type", "engine.ui.Button"},
                    {"id", 300 + i},
                    {"fields",
                     {{"onClick", {{"wiredCalls", {{{"target", {{"ref", 100 + i}}}, {"methodName", "Select_OnClick"}}}}}}}}},
                   {{"type", "UIColorButton"},
                    {"id", 100 + i},
                    {"fields",
                     {{"_button", {{"ref", 300 + i}}}, {"_colorImage", {{"ref", 200 + i}}}, {"_colorAnswer", {{"ref", 1}}},
                      {"_index", i}}}}}}});
            refs.push_back({{"ref", 100 + i}});
        }
        const std::pair<const char*, int> markers[] = {{"Select", 11}, {"Tick", 12}, {"Cross", 13}, {"Hand", 14}};
        // Markers start inactive, so one found active later was switched on by the row.
        for (auto [name, id] : markers) children.push_back({{"name", name}, {"id", id}, {"active", false}, {"rect", true}});
        json row = {{"name", "Answers"},
                    {"components",
                     {{{"type", "UIColorAnswer"},
                       {"id", 1},
                       {"fields",
                        {{"_colorButtons", refs},
                         {"_selectRT", {{"ref", 11}}},
                         {"_tickRT", {{"ref", 12}}},
                         {"_xRT", {{"ref", 13}}},
                         {"_handRT", {{"ref", 14}}},
                         {"_offsetHand", {kHandOffset[0], kHandOffset[1], kHandOffset[2]}},
                         {"_distanceColor", distance}}}}}},
                    {"children", children}};
        engine::Documents::LoadScene({{"objects", json::array({row})}}, *engine::World::Get().ActiveScene(), "row");
        // The row just loaded is taken as the last root, which matters when a test builds several.
        row_ = engine::World::Get().ActiveScene()->Roots().back()->GetComponent<UIColorAnswer>();
        ASSERT_NE(row_, nullptr);
        // The round asset isn't among the row's registered fields, so it is passed in by hand
        // before any LoadLevel.
        row_->Setup(dynamic_cast<GuessColorSO*>(engine::World::Get().FindAsset("TestRound")));
        Frame();
    }

    UIColorButton* ButtonAt(int i) const { return row_->ColorButtons()[static_cast<std::size_t>(i)].Get(); }
    int Buttons() const { return static_cast<int>(row_->ColorButtons().size()); }
    bool ButtonShown(int i) const { return ButtonAt(i)->Owner()->IsActiveSelf(); }
    engine::SceneObject* Marker(const std::string& name) const {
        return engine::World::Get().ActiveScene()->Roots().back()->GetTransform()->Find(name)->Owner();
    }
    std::vector<int> RightButtons() const {
        // Every match is collected, where Hint stops at the first, so a test can show that exactly
        // one button is right.
        std::vector<int> right;
        for (int i = 0; i < Buttons(); ++i)
            if (row_->IsCorrect(i)) right.push_back(i);
        return right;
    }
    int Shown() const {
        int shown = 0;
        for (int i = 0; i < Buttons(); ++i) shown += ButtonShown(i);
        return shown;
    }

    UIColorAnswer* row_ = nullptr;
};

TEST_F(UIColorAnswerTest, FourButtonsCarryTheRightColourOnceAndEveryPairIsFarApart) {
    Build(4, {Color(0.9f, 0.2f, 0.1f), Color(0.5f, 0.5f, 0.5f), Color(0, 0, 0), Color(1, 1, 1)});
    // Forty seeds with level seed % 4 use each of the four right colours ten times.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        const int level = seed % 4;
        row_->LoadLevel(level);
        const Color right = dynamic_cast<GuessColorSO*>(engine::World::Get().FindAsset("TestRound"))->CorrectColor(level);
        // A second match would need an equal colour, which the minimum distance of 0.3 rules out.
        ASSERT_EQ(RightButtons().size(), 1u) << "seed " << seed;
        EXPECT_EQ(ButtonAt(RightButtons()[0])->GetColor(), right);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(ButtonShown(i));
            EXPECT_TRUE(ButtonAt(i)->GetButton()->Interactable());
            for (int j = i + 1; j < 4; ++j)
                EXPECT_GE(RgbDistance(ButtonAt(i)->GetColor(), ButtonAt(j)->GetColor()), 0.3f)
                    << "seed " << seed << " buttons " << i << " and " << j;
        }
    }
    // No warning means that every colour met the distance by a draw and none came from the
    // fallback.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

TEST_F(UIColorAnswerTest, ARightColourBelowFullAlphaMatchesOnlyItsOwnButton) {
    const Color right(0.2f, 0.4f, 0.6f, 0.5f);
    Build(4, {right});
    row_->LoadLevel(0);
    ASSERT_EQ(RightButtons().size(), 1u);
    const int own = RightButtons()[0];
    // Random colours are drawn with alpha 1, while the right colour keeps the 0.5 of its asset
    // through the shuffle.
    EXPECT_FLOAT_EQ(ButtonAt(own)->GetColor().a, 0.5f);
    // The same red, green and blue at full alpha is another colour.
    const int other = (own + 1) % 4;
    ButtonAt(other)->SetColor(Color(right.r, right.g, right.b, 1));
    EXPECT_FALSE(row_->IsCorrect(other));
    EXPECT_EQ(RightButtons(), std::vector<int>{own});
}

TEST_F(UIColorAnswerTest, TheRowIsShuffledFromTheDrawnColours) {
    // Integer draws pick the partner of each swap: 0 <-> 2, then 1 <-> 1, 2 <-> 3, 3 <-> 3.
    class Swaps : public ColourDraws {
    public:
        Swaps() : ColourDraws({Color(1, 1, 1), Color(0, 1, 0), Color(0, 0, 1)}) {}
        int RangeInt(int minInclusive, int maxExclusive) override {
            bounds.emplace_back(minInclusive, maxExclusive);
            static constexpr int kPicks[] = {2, 1, 3, 3};
            // The number of calls so far selects the pick, so exactly four calls are expected for
            // four buttons.
            return kPicks[bounds.size() - 1];
        }
        std::vector<std::pair<int, int>> bounds;
    };
    Build(4, {Color(0, 0, 0)});
    auto swaps = std::make_shared<Swaps>();
    engine::Random::SetSource(swaps);
    row_->LoadLevel(0);
    // The lower bound rises with the slot while the upper one stays at 4, so a slot already
    // settled is not swapped again.
    EXPECT_EQ(swaps->bounds, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    // Drawn: black (right), white, green, blue.
    EXPECT_EQ(row_->Colors(), (std::vector<Color>{Color(0, 1, 0), Color(1, 1, 1), Color(0, 0, 1), Color(0, 0, 0)}));
    // Black starts in slot 0, goes to slot 2 with the first swap and to slot 3 with the third.
    EXPECT_EQ(RightButtons(), std::vector<int>{3});
}

TEST_F(UIColorAnswerTest, ADrawTooCloseToAnEarlierColourIsDrawnAgain) {
    Build(3, {Color(0, 0, 0)});
    // Too close to black, then white; too close to white, then red.
    auto draws = std::make_shared<ColourDraws>(
        std::vector<Color>{Color(0.1f, 0.1f, 0.1f), Color(1, 1, 1), Color(0.9f, 1, 1), Color(1, 0, 0)});
    // The scripted source goes in after Build and before LoadLevel, so the first values it serves
    // are the row's colours.
    engine::Random::SetSource(draws);
    row_->LoadLevel(0);
    EXPECT_EQ(row_->Colors(), (std::vector<Color>{Color(0, 0, 0), Color(1, 1, 1), Color(1, 0, 0)}));
    // Two accepted and two rejected colours make four draws of three values. The rejected ones lie
    // about 0.17 from black and 0.1 from white.
    EXPECT_EQ(draws->draws, 12);
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

TEST_F(UIColorAnswerTest, AColourDrawThatCannotSucceedStopsAtItsLimitWithTheFarthestDraw) {
    // No two colours of the RGB cube lie 2 apart: each random colour gives up after its draws.
    Build(4, {Color(0, 0, 0)}, 2.0f);
    // The first random button uses up all 1000 of these draws, nearly all of them about 0.17 from
    // black.
    std::vector<Color> draws(UIColorAnswer::kMaxColorDraws, Color(0.1f, 0.1f, 0.1f));
    // This one lies sqrt(2.45), about 1.57, from black: the farthest of the thousand, yet still
    // short of 2. Placed mid-run, it also shows that later, nearer draws don't replace it.
    draws[400] = Color(0.8f, 0.9f, 1.0f);
    draws.push_back(Color(0.2f, 0.2f, 0.2f));  // every later draw
    engine::Random::SetSource(std::make_shared<ColourDraws>(draws));
    row_->LoadLevel(0);
    ASSERT_EQ(row_->Colors().size(), 4u);
    EXPECT_EQ(row_->Colors()[1], Color(0.8f, 0.9f, 1.0f));
    // One warning for each of the three random buttons; the right colour in slot 0 is never drawn.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 3);
    EXPECT_TRUE(Logged().Contains(
        LogLevel::Warning, "UIColorAnswer: no colour far enough from the others after 1000 draws for button 1; the farthest draw is kept"));
    // Integer draws at their lower bound leave the right colour in slot 0, and no fallback colour
    // equals black.
    EXPECT_EQ(RightButtons(), std::vector<int>{0});
}

TEST_F(UIColorAnswerTest, DecreaseHidesWrongButtonsOnly) {
    struct Case {
        int buttons;
        int amount;
        int shownAfter;
    };
    // Three buttons have two wrong ones, so an amount of 2 leaves one. Two buttons have a single
    // wrong one, which limits the same amount to 1. With four, 9 is cut to 3, while 0 and -1 hide
    // nothing.
    for (Case c : {Case{3, 2, 1}, Case{2, 2, 1}, Case{4, 2, 2}, Case{4, 0, 4}, Case{4, -1, 4}, Case{4, 9, 1}}) {
        SCOPED_TRACE(std::to_string(c.buttons) + " buttons, amount " + std::to_string(c.amount));
        Build(c.buttons, {Color(0.3f, 0.6f, 0.9f)});
        row_->LoadLevel(0);
        row_->DecreaseButton(c.amount);
        EXPECT_EQ(Shown(), c.shownAfter);
        ASSERT_EQ(RightButtons().size(), 1u);
        EXPECT_TRUE(ButtonShown(RightButtons()[0]));
        // The finished row is switched off before the next Build adds another root to the same
        // scene.
        engine::World::Get().ActiveScene()->Roots().back()->SetActive(false);
    }
}

TEST_F(UIColorAnswerTest, TheHintAfterADecreasePointsAtTheRightButtonAndANewLevelShowsEveryButton) {
    Build(4, {Color(0.3f, 0.6f, 0.9f), Color(0.9f, 0.6f, 0.3f)});
    row_->LoadLevel(0);
    row_->DecreaseButton(2);
    row_->Hint();
    const int right = RightButtons().at(0);
    auto* hand = Marker("Hand");
    EXPECT_TRUE(hand->IsActiveSelf());
    EXPECT_TRUE(ButtonShown(right));
    const engine::Vector3 expected =
        ButtonAt(right)->GetTransform()->Position() + engine::Vector3{kHandOffset[0], kHandOffset[1], kHandOffset[2]};
    EXPECT_EQ(hand->GetTransform()->Position(), expected);
    // The hand swings back and forth for as long as it shows.
    Run(0.8);
    EXPECT_NEAR(hand->GetTransform()->LocalScale().x, 0.8f, 0.02f);
    Run(0.8);
    EXPECT_NEAR(hand->GetTransform()->LocalScale().x, 1.0f, 0.02f);

    row_->LoadLevel(1);
    EXPECT_EQ(Shown(), 4);
    EXPECT_FALSE(hand->IsActiveSelf());
    // A hidden hand could still carry its endless loops, so the tweens are counted as well.
    EXPECT_EQ(engine::Tween::CountByTarget(hand->GetTransform()), 0);
}

TEST_F(UIColorAnswerTest, APickLocksTheRowAndPlacesTheMarkersOnThatButton) {
    Build(4, {Color(0.3f, 0.6f, 0.9f)});
    row_->LoadLevel(0);
    row_->Hint();
    int selected = 0;
    row_->OnSelectEvent().AddListener([&selected] { ++selected; });
    // Button 2 is picked, or 1 if 2 is right, so the pick is always wrong and never 0, the value
    // _index starts with.
    const int wrong = RightButtons()[0] == 2 ? 1 : 2;
    // The press goes through the scene's wired call, so the route from button to row is tested
    // too.
    ButtonAt(wrong)->GetButton()->Press();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(row_->Index(), wrong);
    EXPECT_FALSE(row_->IsCorrect());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(ButtonAt(i)->GetButton()->Interactable());
    EXPECT_FALSE(Marker("Hand")->IsActiveSelf());
    EXPECT_TRUE(Marker("Select")->IsActiveSelf());
    EXPECT_EQ(Marker("Select")->GetTransform()->Position(), ButtonAt(wrong)->GetTransform()->Position());
    ButtonAt(wrong)->GetButton()->Press();  // locked
    EXPECT_EQ(selected, 1);

    // Without an index the cross goes to the stored pick.
    row_->ShowXObject();
    EXPECT_TRUE(Marker("Cross")->IsActiveSelf());
    EXPECT_EQ(Marker("Cross")->GetTransform()->Position(), ButtonAt(wrong)->GetTransform()->Position());
    EXPECT_FALSE(Marker("Tick")->IsActiveSelf());
    // Loading the same level again must still clear the markers left by the pick.
    row_->LoadLevel(0);
    for (const char* marker : {"Select", "Tick", "Cross", "Hand"}) EXPECT_FALSE(Marker(marker)->IsActiveSelf()) << marker;
}

}  // namespace
