#include "services/rating/RateManager.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/AppEnvironment.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/ReviewTypes.h"
#include "engine/store/SaveStore.h"
#include "services/rating/testkit/RatePopupTest.h"

namespace {

using engine::ReviewFailure;
using engine::ReviewScript;
using KX::Rate::RateManager;

// The default of -1 tells a flag that was never written from one stored as 0.
int Stored(const char* key) { return engine::SaveStore::Current().Load<int>(key, -1); }

class RateManagerTest : public RatePopupTest {
protected:
    void SetUp() override {
        RatePopupTest::SetUp();
        LoadPopup();
        // Raised at the end of a close, so hides counts completed closes, not requested ones.
        RateManager::OnHide += [this] { ++hides; };
    }

    std::vector<bool> LitStars() const {
        std::vector<bool> lit;
        // Each star has an "On" child that OnStarClick switches, so its activity tells whether the
        // star is lit.
        for (int i = 0; i < 5; ++i) lit.push_back(Object(Star(i) + "/On")->IsActiveSelf());
        return lit;
    }
    bool SubmitGreen() const {
        // Requires the green button on and the gray one off, so a half-done switch does not pass
        // as enabled.
        return Object("Container/Submit/Green")->IsActiveSelf() && !Object("Container/Submit/Gray")->IsActiveSelf();
    }
    // One axis is enough, since the feedback view is scaled evenly.
    float FeedbackScale() const { return Object("Container/Feedback")->GetTransform()->LocalScale().x; }
    std::vector<std::string> Opened() const { return engine::AppEnvironment::OpenedUrls(); }
    std::string StorePageOfTheApp() const { return std::string(kStoreUrl) + "?id=" + kPackageId; }
    // A fresh pop-up in place of the one loaded so far.
    void Reload() {
        engine::Object::Destroy(popup->Owner());
        // The frame lets the destruction take effect before a second instance of the singleton is
        // loaded.
        Frame();
        LoadPopup();
    }
    static void ForgetFlags() {
        // Deleting brings the keys back to the unwritten state, where Stored gives -1; saving 0
        // would not.
        engine::SaveStore::Current().DeleteKey("RateManager_IsCallShowRate");
        engine::SaveStore::Current().DeleteKey("RateManager_IsRated");
    }

    int hides = 0;
};

TEST_F(RateManagerTest, ShowingSlidesTheContainerUpAndFadesTheGroupIn) {
    auto* container = Object("Container")->GetComponent<engine::AnchoredTransform>();
    auto* group = popup->GetComponent<engine::ui::CanvasGroup>();
    popup->CheckShowRate();
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(CanvasOn());
    // Read before any frame has run: ShowPopup itself sets the lower position, and the tween only
    // moves it from there.
    EXPECT_EQ(container->AnchorOffset().y, -852);
    EXPECT_EQ(LitStars(), std::vector<bool>(5, false));
    EXPECT_FALSE(SubmitGreen());
    // Half of the effect time, where a linear slide is near -426. The test asks just for a value
    // between the ends, so frame steps do not matter.
    Run(0.1);
    EXPECT_GT(container->AnchorOffset().y, -852);
    EXPECT_LT(container->AnchorOffset().y, 0);
    Run(0.2);
    EXPECT_EQ(container->AnchorOffset().y, 0);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
    // Both ad zones have to be down once the pop-up has come in through CheckShowRate.
    EXPECT_FALSE(bottom->IsShow());
    EXPECT_FALSE(centre->IsMrecShow());
}

TEST_F(RateManagerTest, FiveStarsLaunchTheReviewCloseAndNeverShowAgain) {
    ShowAndSettle();
    ASSERT_TRUE(Click(Star(4)));
    EXPECT_EQ(LitStars(), std::vector<bool>(5, true));
    EXPECT_TRUE(SubmitGreen());
    // The state and both flags change within the click itself; the canvas goes off later, when the
    // slide has ended.
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(Stored("RateManager_IsCallShowRate"), 1);
    EXPECT_EQ(Stored("RateManager_IsRated"), 1);
    // The advance request's information is used: no second request.
    EXPECT_EQ(review->LaunchCount(), 1);
    EXPECT_EQ(review->RequestCount(), 1);
    // Long enough for the launch to finish as well as for the 0.2 s close.
    Run(1.5);
    EXPECT_EQ(review->FlowsShown(), 1);
    EXPECT_FALSE(CanvasOn());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(Opened().empty());

    // After a restart only what was saved can hold the pop-up back.
    Restart();
    popup->CheckShowRate();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(CanvasOn());
}

TEST_F(RateManagerTest, OneToFourStarsOpenTheFeedbackOnceAndThePopupStays) {
    for (int value = 0; value < 4; ++value) {
        SCOPED_TRACE(value);
        ForgetFlags();
        // A new pop-up per round, because the title, the star row and the feedback view keep the
        // places the last round gave them.
        Reload();
        ShowAndSettle();
        ASSERT_TRUE(Object("Container/Title")->IsActiveSelf());
        // The shipped layout starts the feedback view at scale zero, so the later 1 comes from the
        // animation.
        ASSERT_EQ(FeedbackScale(), 0);

        ASSERT_TRUE(Click(Star(value)));
        std::vector<bool> lit(5, false);
        for (int i = 0; i <= value; ++i) lit[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(LitStars(), lit);
        EXPECT_TRUE(SubmitGreen());
        EXPECT_FALSE(Object("Container/Title")->IsActiveSelf());
        Run(0.5);
        EXPECT_FLOAT_EQ(FeedbackScale(), 1);
        const engine::Vector3 top = Object("Container/TopPoint")->GetTransform()->Position();
        // The star row ends at the world position of TopPoint, not at a local offset.
        EXPECT_EQ(Object("Container/StarRow")->GetTransform()->Position(), top);

        // Another low choice relights the stars but does not run the feedback again.
        ASSERT_TRUE(Click(Star(3 - value)));
        EXPECT_FLOAT_EQ(FeedbackScale(), 1);
        Run(1);
        EXPECT_TRUE(popup->IsShow());
        EXPECT_TRUE(CanvasOn());
        EXPECT_EQ(hides, 0);
        // A low choice writes neither flag; the asked flag comes with the close below, and the
        // rated one is not written on this path.
        EXPECT_EQ(Stored("RateManager_IsCallShowRate"), -1);
        EXPECT_EQ(Stored("RateManager_IsRated"), -1);
        EXPECT_EQ(review->LaunchCount(), 0);

        ASSERT_TRUE(Click("Container/Submit"));
        Run(0.5);
        EXPECT_FALSE(CanvasOn());
        EXPECT_EQ(hides, 1);
        EXPECT_EQ(Stored("RateManager_IsCallShowRate"), 1);
        // Reset for the next round, which again expects no close before the submit.
        hides = 0;
    }
}

TEST_F(RateManagerTest, TheBackdropClosesOnlyOnceThePopupHasComeIn) {
    popup->CheckShowRate();
    Frame();
    // The tap lands on the backdrop, but the handler is added when the opening ends, so nothing
    // closes.
    ASSERT_TRUE(Click("Backdrop"));
    Run(0.5);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(CanvasOn());
    EXPECT_EQ(Stored("RateManager_IsCallShowRate"), -1);

    // The same tap, now after the opening, starts the close at once.
    ASSERT_TRUE(Click("Backdrop"));
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(Stored("RateManager_IsCallShowRate"), 1);
    Run(0.5);
    EXPECT_FALSE(CanvasOn());
    EXPECT_EQ(hides, 1);
}

TEST_F(RateManagerTest, OnHideIsRaisedAtTheEndOfTheCloseWithTheCanvasOff) {
    ShowAndSettle();
    auto* container = Object("Container")->GetComponent<engine::AnchoredTransform>();
    bool canvasOnAtHide = true;
    float containerAtHide = 0;
    // Records the state at the moment of the event. It captures locals by reference, so no close
    // may end after the test body returns.
    RateManager::OnHide += [&] {
        canvasOnAtHide = CanvasOn();
        containerAtHide = container->AnchorOffset().y;
    };
    popup->HidePopup();
    // Three quarters of the close: the canvas is still on and the event not yet raised.
    Run(0.15);
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(CanvasOn());
    Run(0.1);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(canvasOnAtHide);
    // The slide has reached its lower end, which shows that the event is not raised part of the
    // way.
    EXPECT_EQ(containerAtHide, -852);
    // Extra time to show that the event is not raised again.
    Run(1);
    EXPECT_EQ(hides, 1);
}

TEST_F(RateManagerTest, ACloseThatStartsWhileThePopupComesInEndsOnce) {
    popup->CheckShowRate();
    // Halfway through the opening, so the close has to cancel the running sequence and its
    // callback.
    Run(0.1);
    popup->HidePopup();
    Run(1);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(CanvasOn());
    // The show's end never came, so the backdrop was never bound.
    EXPECT_EQ(Object("Backdrop")->GetComponent<engine::ui::Button>()->OnClick().ListenerCount(), 0);
}

TEST_F(RateManagerTest, CheckShowRateRefusesWhenRatedClosedOnceOrShowing) {
    // Each case sets up exactly one of the three reasons for a refusal.
    struct Case {
        const char* name;
        const char* storedKey;  // a flag stored before, or none
        bool showingAlready;
    };
    const Case cases[] = {{"rated", "RateManager_IsRated", false},
                          {"closed once", "RateManager_IsCallShowRate", false},
                          {"showing", nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetFlags();
        Reload();
        // Saved as an int, the type in which the pop-up reads its flags.
        if (c.storedKey) engine::SaveStore::Current().Save(c.storedKey, 1);
        if (c.showingAlready) ShowAndSettle();
        // Brought up after the pop-up has settled, since an accepted show would have hidden them.
        // Still up at the end, they prove that the refusal came before the ad calls.
        bottom->ShowSmallBanner();
        centre->Show(false);
        auto* container = Object("Container")->GetComponent<engine::AnchoredTransform>();
        // A restarted show would drop the container to -852, so an unchanged offset means
        // ShowPopup did not run.
        const float before = container->AnchorOffset().y;

        popup->CheckShowRate();
        Frame();
        EXPECT_EQ(popup->IsShow(), c.showingAlready);
        EXPECT_EQ(CanvasOn(), c.showingAlready);
        EXPECT_EQ(container->AnchorOffset().y, before);
        EXPECT_TRUE(bottom->IsShow());
        EXPECT_TRUE(centre->IsMrecShow());
    }
}

TEST_F(RateManagerTest, CheckShowRateWithoutAdZonesStillShows) {
    // One object carries both ad zones, as the two checks below confirm; CheckShowRate must cope
    // with both being null.
    engine::Object::DestroyNow(bottom->Owner());
    ASSERT_EQ(MrecBannerController::I(), nullptr);
    ASSERT_EQ(MrecAdsLoader::I(), nullptr);
    popup->CheckShowRate();
    EXPECT_TRUE(popup->IsShow());
}

TEST_F(RateManagerTest, WhenTheReviewCannotRunTheStorePageOpensWithThePackageId) {
    // The three failures are those of the early request, the forced request and the launch. The
    // forced one is left unused when the early request succeeds.
    struct Case {
        const char* name;
        ReviewFailure advance, forced, launch;
        int launches;
        int flowsShown;
        bool storePage;
    };
    const auto ok = ReviewFailure::NoError;
    // When both requests fail there is nothing to launch, so the launch count stays 0. A failed
    // launch counts as 1 but shows no flow, and both of these end at the store page.
    const Case cases[] = {
        {"all succeed", ok, ok, ok, 1, 1, false},
        {"the advance request failed, the forced one succeeds", ReviewFailure::ErrorUnknown, ok, ok, 1, 1, false},
        {"both requests fail", ReviewFailure::StoreNotFound, ReviewFailure::StoreNotFound, ok, 0, 0, true},
        {"the launch fails", ok, ok, ReviewFailure::InternalError, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetFlags();
        // Opened addresses pile up over the cases, so each case looks only at those added after
        // this point.
        const std::size_t openedBefore = Opened().size();
        review = std::make_shared<engine::ReviewStandIn>();
        // Set before Reload, because the new pop-up creates its manager with its first request, in
        // Start.
        engine::ReviewService::Set(review);
        // Requests use up the scripts in order: this one answers the early request, the next one
        // the forced request.
        review->ScriptRequest(ReviewScript{c.advance, engine::SdkDelay::Seconds(0.1)});
        review->ScriptRequest(ReviewScript{c.forced, engine::SdkDelay::Seconds(0.1)});
        review->ScriptLaunch(ReviewScript{c.launch, engine::SdkDelay::Seconds(0.1)});
        Reload();
        ShowAndSettle();

        popup->OnStarClick(4);
        // Covers the longest path, a forced request and a launch of 0.1 s each, together with the
        // close.
        Run(1);
        EXPECT_EQ(review->LaunchCount(), c.launches);
        EXPECT_EQ(review->FlowsShown(), c.flowsShown);
        const std::vector<std::string> all = Opened();
        const std::vector<std::string> opened(all.begin() + static_cast<std::ptrdiff_t>(openedBefore), all.end());
        EXPECT_EQ(opened, c.storePage ? std::vector<std::string>{StorePageOfTheApp()} : std::vector<std::string>{});
        // Holds in all four cases: the user's choice is stored whatever the store answers.
        EXPECT_EQ(Stored("RateManager_IsRated"), 1);
    }
}

TEST_F(RateManagerTest, ALaunchBeforeTheAdvanceAnswerStopsItAndRequestsAgain) {
    // The early answer would take 5 s, so the star is chosen while that request is still open.
    review->ScriptRequest(ReviewScript{ReviewFailure::NoError, engine::SdkDelay::Seconds(5)});
    Reload();
    // Taken after the reload, so it includes the requests made by both pop-ups loaded so far.
    const int advanceRequests = review->RequestCount();
    popup->CheckShowRate();
    popup->OnStarClick(4);
    // The forced request (0.3 s) and the launch (1 s).
    Run(1.5);
    EXPECT_EQ(review->RequestCount(), advanceRequests + 1);
    EXPECT_EQ(review->FlowsShown(), 1);
    // Passes the moment of the early answer; a routine that had not been stopped would show its
    // effect here.
    Run(5);
    EXPECT_EQ(review->LaunchCount(), 1);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(RateManagerTest, DirectlyOpenWithoutAStorePageAddressWarnsAndOpensNothing) {
    engine::Settings::Set("storeUrl", "");
    popup->DirectlyOpen();
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "The store page cannot be opened: the setting \"storeUrl\" or the package identifier is not set"});
}

// The name counts stars from one, the code from zero: 5 and -1 are the first values outside 0 to
// 4.
TEST_F(RateManagerTest, AStarOutsideOneToFiveIsRefused) {
    ShowAndSettle();
    popup->OnStarClick(5);
    popup->OnStarClick(-1);
    EXPECT_TRUE(popup->IsShow());
    // The refusal comes before any star is touched, so all five stay dark.
    EXPECT_EQ(LitStars(), std::vector<bool>(5, false));
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 2);
}

// The close asks for the "Rate_Close" interstitial at its end, once the pop-up counts as closed:
// the interstitial rules' analytics steps carry the request's placement, and passing the
// capping step needs the stored flag.
TEST_F(RateManagerTest, TheCloseAsksForTheRateCloseInterstitialAfterStoringTheFlag) {
    // In place before the ads scene loads, so its events are recorded from the start.
    auto analytics = std::make_shared<engine::AnalyticsStandIn>();
    engine::AnalyticsSdk::Set(analytics);
    engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "AdsManager", "components": [{"type": "AdsManager"}, {"type": "AnalyticsManager"}]}]})"),
                                 *engine::World::Get().ActiveScene(), "ads");
    Frame();
    auto placementSteps = [&] {
        std::vector<std::string> steps;
        for (const auto& e : analytics->Events())
            for (const auto& p : e.parameters)
                if (p.value == engine::AnalyticsParameter("", "Rate_Close").value) steps.push_back(e.name);
        return steps;
    };
    ShowAndSettle();
    popup->HidePopup();
    Run(0.15);
    // At 0.15 s the close is still running, and the request belongs to its end callback.
    EXPECT_TRUE(placementSteps().empty());
    Run(0.1);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(placementSteps(), (std::vector<std::string>{"inters_call_show", "inters_passed_capping_time"}));
}

class LevelConditionTest : public RatePopupTest {
protected:
    // Does not count OnHide, as these tests look at whether the pop-up shows, not at how it
    // closes.
    void SetUp() override {
        RatePopupTest::SetUp();
        LoadPopup();
    }
    // A fetch that brings this "level_show_rate".
    void RemoteLevelShowRate(std::int64_t value) {
        service->SetServerValue("level_show_rate", std::to_string(value));
        FetchEnding(engine::RemoteConfigFetchScript::Success(engine::SdkDelay::Seconds(0.1)));
        // A fatal failure in a helper leaves only the helper; the check points at the fetch rather
        // than at the level arithmetic.
        ASSERT_EQ(control->GetLong(EnumRemoteVariable::level_show_rate), value);
    }
};

TEST_F(LevelConditionTest, ShowsWhenTheLevelsSinceTheRemoteStartAreAMultipleOfTheInterval) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t levelShowRate;
        int curLevel, interval;
        bool shown;
    };
    // Level 1 with start 3 and interval 2 matches too, so levels below the start are not excluded.
    // In the wide rows the largest value leaves 1 when divided by 3: level 7 also leaves 1 and
    // shows, level -7 leaves -1, and -1 - 1 = -2 does not. The smallest leaves -2, so level 1
    // gives 3 and shows, while level 2 gives 4 and does not.
    const Case cases[] = {
        {3, 3, 2, true},   {3, 5, 2, true},    {3, 4, 2, false},  {3, 9, 3, true},   {3, 10, 3, false},
        {3, 1, 2, true},   {3, 0, 3, true},    {3, 2, 3, false},  {0, 7, 1, true},   {5, -5, 10, true},
        // The difference itself does not fit in 64 bits here.
        {kMax, -7, 3, false}, {kMax, 7, 3, true}, {kMin, 1, 3, true}, {kMin, 2, 3, false},
        {kMin, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelShowRate) + " " + std::to_string(c.curLevel) + " " +
                     std::to_string(c.interval));
        RemoteLevelShowRate(c.levelShowRate);
        EXPECT_EQ(popup->ShowPopupWithLevelCondition(c.curLevel, c.interval), c.shown);
        EXPECT_EQ(popup->IsShow(), c.shown);
        // Clears the shown state for the next case. The asked flag stored here does not disturb
        // it, since the level condition looks only at the rated flag.
        popup->HidePopup();
        Run(0.5);
    }
}

TEST_F(LevelConditionTest, ANonPositiveIntervalShowsNothingAndWarns) {
    for (int interval : {0, -3}) {
        // Level 3 equals the shipped start and would match any positive interval, so the interval
        // alone causes the refusal.
        EXPECT_FALSE(popup->ShowPopupWithLevelCondition(3, interval));
        EXPECT_FALSE(popup->IsShow());
    }
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"ShowPopupWithLevelCondition: the level interval must be positive, not 0",
                                        "ShowPopupWithLevelCondition: the level interval must be positive, not -3"}));
}

TEST_F(LevelConditionTest, ARatedAppIsNeverAskedAgain) {
    RateManager::SetIsRated(true);
    // An interval of 1 matches every level, which leaves the rated flag as the one reason to
    // refuse.
    EXPECT_FALSE(popup->ShowPopupWithLevelCondition(3, 1));
    EXPECT_FALSE(popup->IsShow());
}

}  // namespace
