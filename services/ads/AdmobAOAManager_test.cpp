/*
 * Drives the app-open component against a scripted ad network and a test clock. A test may first
 * script how the network answers a load and which events a show raises, then calls the component
 * and runs the loop so that the answers arrive. Results are read from the log lines, the network's
 * call log and the close time kept by the ads manager.
 */
#include "services/ads/AdmobAOAManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdk/MobileAdsScript.h"
#include "services/ads/testkit/AppOpenSceneTest.h"

namespace {

using engine::LogLevel;
using engine::MobileAdsLoadScript;
using engine::SdkShowEvent;
using engine::SdkShowScript;

class AdmobAOAManagerTest : public AppOpenSceneTest {
protected:
    std::vector<std::string> Errors() { return Logged().Texts(LogLevel::Error); }
    // Frames until the shown ad has raised its last event.
    void ShowAndSettle() {
        appOpen->ShowAd();
        Run(5);
    }
};

TEST_F(AdmobAOAManagerTest, TheAdLoadsTheRemoteUnitAndIsUsableUntilFourHoursLater) {
    LoadAdAndWait();
    EXPECT_EQ(network->CallLog().Texts(engine::SdkLogKind::Call).back(), "LoadAppOpen(" + std::string(kUnit) + ")");
    EXPECT_TRUE(Logged().Contains(LogLevel::Info, "App open ad loaded with response : " +
                                                      engine::MobileAdsResponseInfo::StandIn().ToString()));

    // 4 * 3600 - 1 is 14399 s, one second short of the timeout. The next advance completes the
    // 14400 s, where the strict comparison in IsReadyToShow turns false.
    TestClock().Advance(4 * 3600 - 1);
    EXPECT_TRUE(appOpen->IsReadyToShow());
    TestClock().Advance(1);
    EXPECT_FALSE(appOpen->IsReadyToShow());

    appOpen->ShowAd();
    EXPECT_EQ(Errors(), std::vector<std::string>{"App open ad is not ready yet."});
    // The expired ad is still held, so this shows that ShowAd stops at its own check and does not
    // reach the network.
    EXPECT_EQ(network->CallLog().Count("Show"), 0);
}

TEST_F(AdmobAOAManagerTest, ShowingLogsEveryEventOfTheAdThenTheCloseLoadsTheNext) {
    MobileAdsLoadScript script = MobileAdsLoadScript::Loaded();
    script.show = SdkShowScript{}
                      .Then(SdkShowEvent::Displayed)
                      .Then(SdkShowEvent::Impression)
                      .Then(SdkShowEvent::Clicked)
                      .Then(SdkShowEvent::Paid)
                      .Then(SdkShowEvent::Hidden, engine::SdkDelay::Seconds(2));
    // The script has to be in place before the load, because it describes both the answer and the
    // events that the loaded ad will raise when shown.
    network->ScriptLoad(kUnit, script);
    LoadAdAndWait();
    // Drops the lines of the first load, so the list below begins with the show.
    Logged().Clear();

    appOpen->ShowAd();
    ASSERT_TRUE(RunUntil([&] { return Count("App open ad full screen content closed.") == 1; }));
    EXPECT_EQ(ads->TimeCloseAOA(), UtcNow());
    // The order is part of the check: the close handler calls LoadAd, which destroys the old ad
    // before it logs the new load.
    EXPECT_EQ(Logged().Texts(LogLevel::Info), (std::vector<std::string>{
                                                  "Showing app open ad.",
                                                  "App open ad full screen content opened.",
                                                  "App open ad recorded an impression.",
                                                  "App open ad was clicked.",
                                                  "App open ad paid 1500 USD.",
                                                  "App open ad full screen content closed.",
                                                  "Destroying app open ad.",
                                                  "Loading app open ad.",
                                              }));
    // One load from the setup and one from the close.
    EXPECT_EQ(Loads(), 2);
    Run(2);
    EXPECT_TRUE(appOpen->IsReadyToShow());
}

TEST_F(AdmobAOAManagerTest, AFailedLoadIsNotRetried) {
    struct Row {
        MobileAdsLoadScript script;
        std::string error;
    };
    const Row rows[] = {
        {MobileAdsLoadScript::Failed(), "App open ad failed to load an ad with error : Code: 3, Message: No fill., Domain: local.ads"},
        {MobileAdsLoadScript::Neither(), "App open ad load answered with neither an ad nor an error."},
    };
    // Both kinds of failure, an error and an empty answer, take their own branch in OnAdLoaded and
    // must end the same way: one error line, one load, no ad.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        Logged().Clear();
        // Emptied for each row, so that the count of 1 below covers this row's load alone.
        network->CallLog().Clear();
        network->ScriptLoad(kUnit, row.script);
        LoadAdAndWait();
        EXPECT_EQ(Errors(), std::vector<std::string>{row.error});
        // Runs on well after the answer, to give an unwanted retry time to show up as a second
        // load.
        Run(130);
        EXPECT_EQ(Loads(), 1);
        EXPECT_FALSE(appOpen->IsReadyToShow());
    }
}

TEST_F(AdmobAOAManagerTest, AnAdThatFailsToOpenIsNeitherReloadedNorCountedAsClosed) {
    MobileAdsLoadScript script = MobileAdsLoadScript::Loaded();
    script.show = SdkShowScript{}.Then(SdkShowEvent::DisplayFailed);
    network->ScriptLoad(kUnit, script);
    LoadAdAndWait();
    ShowAndSettle();
    EXPECT_EQ(Errors(), std::vector<std::string>{"App open ad failed to open full screen content with error : Code: 4, "
                                                 "Message: The ad failed to show full screen content., Domain: local.ads"});
    EXPECT_EQ(Loads(), 1);
    // MinValue is what the manager holds while no close has been recorded, so the failed show left
    // the close time untouched.
    EXPECT_EQ(ads->TimeCloseAOA(), engine::DateTime::MinValue());
}

TEST_F(AdmobAOAManagerTest, WithoutARemoteUnitNothingIsLoaded) {
    SetRemote("OPEN_AD_UNIT_ID", nullptr);
    EXPECT_EQ(appOpen->GetID(), std::nullopt);
    appOpen->LoadAd();
    Run(2);
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"App open ad has no ad unit id; no app open ad is loaded."});
}

}  // namespace
