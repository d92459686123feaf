/*
 * Runs each booster against a scripted rewarded ad, once earning the reward and once closed early.
 * Each case sets the ad's script, starts mediation, taps through QuizBooster::Use, and then checks
 * the reports, the effect count and the full order of logged steps. The script has to be in place
 * before mediation starts, because the ad takes its behaviour from it.
 */
#include "games/quiz/QuizBooster.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "services/ads/testkit/AdsSceneTest.h"

namespace {

using engine::SdkShowEvent;
using Kind = QuizBooster::Kind;

// One row of the table: the booster, the two names it must report, and whether the ad pays out.
struct BoosterCase {
    Kind kind;
    const char* button;
    const char* item;
    bool rewarded;
};
// GoogleTest finds this by argument type and prints, say, "Swap closed early" in place of raw
// bytes.
void PrintTo(const BoosterCase& c, std::ostream* os) { *os << c.item << (c.rewarded ? " rewarded" : " closed early"); }

class QuizBoosterTest : public AdsSceneTest, public ::testing::WithParamInterface<BoosterCase> {
protected:
    void SetUp() override {
        AdsSceneTest::SetUp();
        RateOnce();
    }
    // The next rewarded ad shows these events, half a second apart.
    void NextRewardedShows(const std::vector<SdkShowEvent>& events) {
        engine::SdkShowScript show;
        // With three events the last one falls about 1.5 seconds after the ad is asked to show,
        // well within the three seconds that the test runs after the tap.
        for (SdkShowEvent e : events) show.Then(e, engine::SdkDelay::Seconds(0.5));
        engine::MediationLoadScript ad = engine::MediationLoadScript::Loaded(engine::SdkDelay::Frames(1));
        ad.show = show;
        mediation->ScriptLoad(Unit(AdUnitIds::kRewarded), ad);
    }
    // Keeps just the two booster reports, as the ads log events of their own to the same list.
    Strings Reports() const {
        Strings out;
        for (const auto& e : analytics->Events())
            if (e.name == "ButtonClick" || e.name == "Use_Item") out.push_back(e.ToString());
        return out;
    }
};

// Every booster asks under the one shared placement, reports both events at the tap, and acts
// only on the reward.
TEST_P(QuizBoosterTest, EveryBoosterSharesOnePlacementReportsAtTheTapAndActsOnlyOnTheReward) {
    const BoosterCase& c = GetParam();
    if (c.rewarded) NextRewardedShows({SdkShowEvent::Displayed, SdkShowEvent::Reward, SdkShowEvent::Hidden});
    else NextRewardedShows({SdkShowEvent::Displayed, SdkShowEvent::Hidden});
    StartMediation();
    Run(1.0);
    // Drops the steps of starting up and loading, so the final comparison begins with the tap.
    steps.clear();
    int effects = 0;
    QuizBooster::Use(c.kind, [&effects] { ++effects; });
    const Strings atTap = {std::string("ButtonClick(ButtonName=") + c.button + ")",
                           std::string("Use_Item(Item_Name=") + c.item + ")"};
    EXPECT_EQ(Reports(), atTap);
    // Even a rewarded case has no effect yet, since the ad has not paid out at the tap.
    EXPECT_EQ(effects, 0);
    Run(3.0);
    EXPECT_EQ(effects, c.rewarded ? 1 : 0);
    // The same two reports as before: neither the reward nor an early close may add another.
    EXPECT_EQ(Reports(), atTap);
    // The ask, the two reports at the tap, then the ad as it shows.
    Strings expected = Steps({"rewarded_call_show", "rewarded_available"}, "Booster_Swap");
    expected.push_back(std::string("LogEvent(ButtonClick, ButtonName=") + c.button + ")");
    expected.push_back(std::string("LogEvent(Use_Item, Item_Name=") + c.item + ")");
    for (auto& line : Step("rewarded_ad_displayed", "Booster_Swap")) expected.push_back(line);
    if (c.rewarded)
        for (auto& line : Step("rewarded_ad_completed", "Booster_Swap")) expected.push_back(line);
    // Compared whole, so a completed step in an early-closed case fails, and so does a report that
    // comes before the ask.
    EXPECT_EQ(steps, expected);
}

INSTANTIATE_TEST_SUITE_P(Boosters, QuizBoosterTest,
                         ::testing::Values(BoosterCase{Kind::Swap, "PanelGameplay_Swap", "Swap", true},
                                           BoosterCase{Kind::Decrease, "PanelGameplay_Decrease", "Decrease", true},
                                           BoosterCase{Kind::Hint, "PanelGameplay_Hint", "Hint", true},
                                           BoosterCase{Kind::Swap, "PanelGameplay_Swap", "Swap", false},
                                           BoosterCase{Kind::Decrease, "PanelGameplay_Decrease", "Decrease", false},
                                           BoosterCase{Kind::Hint, "PanelGameplay_Hint", "Hint", false}),
                         [](const auto& test) {
                             // Gives names such as "SwapRewarded" and "HintClosedEarly";
                             // GoogleTest needs them unique and without spaces.
                             return std::string(test.param.item) + (test.param.rewarded ? "Rewarded" : "ClosedEarly");
                         });

}  // namespace
