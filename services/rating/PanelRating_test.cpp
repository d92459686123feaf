/*
 * Drives the older rating panel through real button presses and game time. SetUp builds the panel,
 * its buttons and an InAppReview from JSON, and the helpers read the outcome back from the scene:
 * star sprites as a five-letter string, activity of the steps, and the saved flags. The tests
 * cover the show conditions, the timing of the stars, the review path and the ways out. The
 * panel's wiring depends on the ids in the JSON matching the references in its fields.
 */
#include "services/rating/PanelRating.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/device/AppEnvironment.h"
#include "engine/object/DataAsset.h"
#include "engine/sdk/ReviewTypes.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "services/rating/testkit/RatePopupTest.h"

namespace {

using nlohmann::json;

// The older panel with its two steps and buttons, an InAppReview beside it, and the shipped
// "level_show_rate" of 3.
class PanelRatingTest : public RatePopupTest {
protected:
    // The base goes first, since it prepares the world, the review service and the remote values
    // that the scene loaded here relies on.
    void SetUp() override {
        RatePopupTest::SetUp();
        gold = engine::DataAsset::CreateAsset<engine::ui::Sprite>("GoldStar");
        silver = engine::DataAsset::CreateAsset<engine::ui::Sprite>("SilverStar");
        // Builds a button object whose Image sits beside the Button; the star sprites are later
        // read from that Image.
        auto button = [](const std::string& name, int id) {
            return json{{"name", name}, {"rect", true},
                        {"components", json::array({{{"type", "engine.ui.Image"}}, {{"type", "engine.ui.Button"}, {"id", id}}})}};
        };
        json stars = json::array();
        // Star1 to Star5 get ids 11 to 15, and the "_btnArray" loop below refers to them in the
        // same order, so array index i is Star i + 1.
        for (int i = 0; i < 5; ++i) stars.push_back(button("Star" + std::to_string(i + 1), 11 + i));
        json step1 = {{"name", "Step1"}, {"id", 2}, {"rect", true}, {"children", stars}};
        const std::pair<const char*, int> buttons[] = {{"Rate", 21}, {"Later", 22}, {"Never", 23}, {"NoThanks", 24}};
        for (const auto& [name, id] : buttons) step1["children"].push_back(button(name, id));
        json step2 = {{"name", "Step2"}, {"id", 3}, {"rect", true}, {"children", json::array({button("GiveFeedback", 25)})}};
        json fields = {{"_step1", {{"ref", 2}}}, {"_step2", {{"ref", 3}}},
                       {"_btnArray", json::array()}, {"_goldStar", {{"asset", "GoldStar"}}},
                       {"_silverStar", {{"asset", "SilverStar"}}}, {"_btnRate", {{"ref", 21}}},
                       {"_btnLater", {{"ref", 22}}}, {"_btnNever", {{"ref", 23}}}, {"_btnNoThanks", {{"ref", 24}}},
                       {"_btnGiveFeedback", {{"ref", 25}}}};
        for (int i = 0; i < 5; ++i) fields["_btnArray"].push_back({{"ref", 11 + i}});
        // The panel starts inactive, so a test that finds it shown knows that Show did it.
        json panel = {{"name", "PanelRating"}, {"rect", true}, {"active", false},
                      {"components", json::array({{{"type", "PanelRating"}, {"fields", fields}}})},
                      {"children", json::array({step1, step2})}};
        json reviewer = {{"name", "InAppReview"}, {"components", json::array({{{"type", "InAppReview"}}})}};
        engine::Documents::LoadScene({{"objects", json::array({panel, reviewer})}}, *engine::World::Get().ActiveScene(),
                                     "panel");
        Frame();
        // Found by name among the scene's roots, where the reviewer object stands as well.
        for (engine::SceneObject* r : engine::World::Get().ActiveScene()->Roots())
            if (r->GetName() == "PanelRating") root = r;
        // A fatal failure in SetUp makes gtest skip the test body, so the helpers do not follow a
        // null root.
        ASSERT_NE(root, nullptr);
    }

    // Paths are relative to the panel, such as "Step1/Star3"; a wrong path is not checked for and
    // would dereference null.
    engine::SceneObject* Part(const std::string& path) const { return root->GetTransform()->Find(path)->Owner(); }
    engine::ui::Button* ButtonAt(const std::string& path) const { return Part(path)->GetComponent<engine::ui::Button>(); }
    // "G" for a gold star, "s" for a silver one.
    std::string Stars() const {
        std::string out;
        for (int i = 1; i <= 5; ++i) {
            auto* sprite = Part("Step1/Star" + std::to_string(i))->GetComponent<engine::ui::Image>()->GetSprite();
            // Sprites are compared by pointer with the two assets of SetUp; "?" shows up in a
            // failure when a star holds neither.
            out += sprite == gold ? "G" : sprite == silver ? "s" : "?";
        }
        return out;
    }
    // Reads the object's own switch, which is the one Show and Hide set.
    bool Shown() const { return root->IsActiveSelf(); }
    PanelRating* Panel() const { return root->GetComponent<PanelRating>(); }

    engine::SceneObject* root = nullptr;
    engine::ui::Sprite* gold = nullptr;
    engine::ui::Sprite* silver = nullptr;
};

TEST_F(PanelRatingTest, ShowIfSatisfiedConditionFollowsTheLevelTheFlagsAndTheImmediateSwitch) {
    // The first three fields are the input; the last three are the return value, the panel's
    // visibility and the asked flag afterwards.
    struct Case {
        int level;
        bool immediate, ratedBefore;
        bool result, shown, asked;
    };
    // Level 7 without the immediate switch returns true while the panel stays hidden. The rated
    // rows return false but still leave the asked flag set.
    const Case cases[] = {
        {2, true, false, false, false, false},  // below "level_show_rate"
        {3, true, false, true, true, true},    {7, false, false, true, false, true},
        {3, true, true, false, false, true},   {3, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.immediate ? " now" : " later") + (c.ratedBefore ? " rated" : ""));
        // Each case begins with no asked flag and a hidden panel; otherwise a true left by the
        // case before would hide a missing write.
        engine::SaveStore::Current().DeleteKey("PanelRating_IsCallShowRate");
        PanelRating::SetIsRated(c.ratedBefore);
        Panel()->Hide();
        EXPECT_EQ(Panel()->ShowIfSatisfiedCondition(c.level, c.immediate), c.result);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(PanelRating::IsCallShowRate(), c.asked);
    }
}

TEST_F(PanelRatingTest, StarsLightOneAfterAnotherThenTheRateButtonWorks) {
    Panel()->Show();
    EXPECT_EQ(Stars(), "sssss");
    EXPECT_FALSE(ButtonAt("Step1/Rate")->Interactable());
    EXPECT_TRUE(Part("Step1")->IsActiveSelf());
    EXPECT_FALSE(Part("Step2")->IsActiveSelf());

    ButtonAt("Step1/Star3")->Press();
    // No game time passes, so the routine stands at its first wait with one gold star.
    Frame(0);
    EXPECT_EQ(Stars(), "Gssss");
    Run(0.1);
    EXPECT_EQ(Stars(), "GGsss");
    Run(0.1);
    EXPECT_EQ(Stars(), "GGGss");
    // All three chosen stars are gold at 0.2 s, yet the button needs the wait after the last star
    // to end as well.
    EXPECT_FALSE(ButtonAt("Step1/Rate")->Interactable());
    Run(0.1);
    EXPECT_TRUE(ButtonAt("Step1/Rate")->Interactable());

    // Three stars go to the feedback step.
    ButtonAt("Step1/Rate")->Press();
    EXPECT_FALSE(Part("Step1")->IsActiveSelf());
    EXPECT_TRUE(Part("Step2")->IsActiveSelf());
    EXPECT_TRUE(PanelRating::IsRated());
    EXPECT_EQ(review->RequestCount(), 0);
}

TEST_F(PanelRatingTest, FiveStarsAskForTheReviewAndHideAfterAWhile) {
    Panel()->Show();
    ButtonAt("Step1/Star5")->Press();
    // Five steps of 0.1 s end at about 0.5 s. The rate button is not pressed: the force switch is
    // on by default and the JSON leaves it unset.
    Run(0.55);
    EXPECT_EQ(Stars(), "GGGGG");
    EXPECT_TRUE(PanelRating::IsRated());
    EXPECT_EQ(review->RequestCount(), 1);
    // 0.5 s and 0.1 s per star after the rate step.
    Run(0.8);
    // 1.35 s in all, just short of the 1.4 s made up of 0.5 s of stars and 0.9 s of delay; the
    // next 0.15 s pass it.
    EXPECT_TRUE(Shown());
    Run(0.15);
    EXPECT_FALSE(Shown());
    Run(2);
    EXPECT_EQ(review->FlowsShown(), 1);
    EXPECT_TRUE(engine::AppEnvironment::OpenedUrls().empty());
}

TEST_F(PanelRatingTest, LaterOnlyHidesTheOtherWaysOutAlsoMarkItRated) {
    const std::pair<const char*, bool> cases[] = {
        {"Step1/Later", false}, {"Step1/Never", true}, {"Step1/NoThanks", true}, {"Step2/GiveFeedback", true}};
    for (const auto& [path, rated] : cases) {
        SCOPED_TRACE(path);
        PanelRating::SetIsRated(false);
        Panel()->Show();
        // Show switches the second step off, but the feedback button lies in it.
        Part("Step2")->SetActive(true);
        ButtonAt(path)->Press();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(PanelRating::IsRated(), rated);
    }
}

}  // namespace
