/*
 * Checks the ads start-up as a whole: when game time stops and comes back, how often the second
 * network is started, and which lines are logged. A test first sets the scenario, scripts or
 * settings, since Start uses them in the first Frame after LoadStartUp. It then lets consent
 * answers or real time pass and looks at the time scale, NetworkStarts and the log. Parameterized
 * suites cover the test devices, gatherings that do not end, and the privacy form.
 */
#include "services/consent/GoogleMobileAdsController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "services/consent/testkit/ConsentSceneTest.h"

namespace {

using engine::ConsentScenario;
using engine::LogLevel;
using engine::Time;
using Strings = std::vector<std::string>;

class GoogleMobileAdsControllerTest : public ConsentSceneTest {
protected:
    // Where `line` stands among the info lines, or -1.
    int InfoAt(const std::string& line) {
        Strings infos = Infos();
        // Gives the first match, so for a repeated line the earliest place counts; tests compare
        // two places to check the order of log lines.
        auto it = std::find(infos.begin(), infos.end(), line);
        return it == infos.end() ? -1 : static_cast<int>(it - infos.begin());
    }
};

struct TestDeviceCase {
    const char* name;
    // None leaves the setting untouched, while an empty string stores an empty value; both must
    // give the simulator alone.
    std::optional<std::string> deviceSetting;
    Strings devices;
};
// GoogleTest finds this by argument lookup and names the case in a failure instead of printing its
// bytes.
void PrintTo(const TestDeviceCase& c, std::ostream* os) { *os << c.name; }

class GoogleMobileAdsControllerDevicesTest : public GoogleMobileAdsControllerTest,
                                             public ::testing::WithParamInterface<TestDeviceCase> {};

TEST_P(GoogleMobileAdsControllerDevicesTest, StartHoldsGameTimeAndHandsTheTestDevicesToBothServices) {
    const TestDeviceCase& c = GetParam();
    // With no answer the start-up stays in its waiting state, so the held time scale and the
    // absent network start can be read.
    UseConsent(ConsentScenario::NeverAnswers);
    // Set before the start-up loads because the device list is built at its first use and then
    // kept.
    if (c.deviceSetting) engine::Settings::Set(Controller::kTestDeviceIdSetting, *c.deviceSetting);
    LoadStartUp();
    Frame();

    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(network->RequestConfiguration().testDeviceIds, c.devices);
    EXPECT_TRUE(network->RaisesAdEventsOnMainThreadFlag());
    EXPECT_EQ(network->IosAppPauseOnBackground(), std::optional<bool>(true));
    ASSERT_TRUE(consent->LastParameters().has_value());
    const engine::ConsentRequest& asked = *consent->LastParameters();
    EXPECT_FALSE(asked.tagForUnderAgeOfConsent);
    EXPECT_EQ(asked.consentDebugSettings.debugGeography, engine::TestRegion::Disabled);
    EXPECT_EQ(asked.consentDebugSettings.testDeviceHashedIds, c.devices);
    EXPECT_EQ(NetworkStarts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, GoogleMobileAdsControllerDevicesTest,
                         ::testing::Values(TestDeviceCase{"NoSetting", std::nullopt, {"SIMULATOR"}},
                                           TestDeviceCase{"EmptySetting", "", {"SIMULATOR"}},
                                           TestDeviceCase{"TestDevice", "4D1E-test-phone",
                                                          {"SIMULATOR", "4D1E-test-phone"}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GoogleMobileAdsControllerTest, ConsentFromAnEarlierRunStartsTheNetworksAtOnceAndTheGatheringDoesNotAgain) {
    UseConsent(ConsentScenario::GivenEarlier);
    LoadStartUp();
    Frame();
    EXPECT_EQ(Time::Scale(), 1.0f) << "the start gives game time back at once";
    EXPECT_EQ(NetworkStarts(), 1);
    ASSERT_GE(InfoAt("Starting the mobile ads network."), 0);
    EXPECT_LT(InfoAt("Starting the mobile ads network."), InfoAt("Starting consent gathering."));

    // The gathering's end asks for a start again; the count of 1 below shows that the guard turned
    // it away.
    RunUntilConsentAnswers();
    Run(1.0);
    EXPECT_EQ(NetworkStarts(), 1);
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_GE(InfoAt("Consent status: Obtained"), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GoogleMobileAdsControllerTest, AFirstRunOfflineLogsTheErrorGivesGameTimeBackAtOnceAndStartsNoNetwork) {
    UseConsent(ConsentScenario::Offline);
    LoadStartUp();
    Frame();
    EXPECT_EQ(Time::Scale(), 0.0f);
    RunUntilConsentAnswers();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Errors(), Strings{"Failed to gather consent with error: Error making request: the network is unreachable."});

    // Runs 31 s, past the fallback, to show that the timed resume starts no network either.
    Run(Controller::kResumeFallbackSeconds + 1);
    EXPECT_EQ(NetworkStarts(), 0);
    EXPECT_EQ(InfoAt("Starting the mobile ads network."), -1);
}

TEST_F(GoogleMobileAdsControllerTest, ARequiredFormHoldsGameTimeUntilTheUserAnswersThenTheNetworksStart) {
    UseConsent(ConsentScenario::FormRequiredThenObtained);
    LoadStartUp();
    Frame();
    RunUntilConsentAnswers(1);  // the update: the form is required
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(consent->CallLog().Count("LoadAndShowConsentFormIfRequired"), 1);
    EXPECT_EQ(NetworkStarts(), 0);

    // The count includes the update's answer, so this waits for one more.
    RunUntilConsentAnswers(2);  // the user has answered the form
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(NetworkStarts(), 1);
    EXPECT_GE(InfoAt("Consent status: Obtained"), 0);
    // Gives the network a frame to answer the start.
    Frame();
    EXPECT_TRUE(network->IsInitialized());
}

// A gathering that does not end, either because the update has no answer or because its form stays
// open.
struct HangCase {
    const char* name;
    ConsentScenario scenario;
    bool formNeverCloses;
};
void PrintTo(const HangCase& c, std::ostream* os) { *os << c.name; }

class GoogleMobileAdsControllerHangTest : public GoogleMobileAdsControllerTest,
                                          public ::testing::WithParamInterface<HangCase> {};

TEST_P(GoogleMobileAdsControllerHangTest, GatheringThatNeverEndsGivesGameTimeBackAfterThirtySecondsOfRealTime) {
    const HangCase& c = GetParam();
    UseConsent(c.scenario);
    if (c.formNeverCloses) {
        engine::ConsentFormScript neverCloses;
        neverCloses.answers = false;
        consent->ScriptConsentForm(neverCloses);
    }
    LoadStartUp();
    Frame();
    // Taken after Start has set the scale to 0, so any later growth would be game time leaking
    // through the hold.
    const double stoppedAt = Time::GameTimeExact();
    // Stops at 29.9 s, just short of the fallback; the 0.2 s below carry it to 30.1 s.
    Run(Controller::kResumeFallbackSeconds - 0.1);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(Time::GameTimeExact(), stoppedAt) << "game time stood still";
    Run(0.2);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(NetworkStarts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hangs, GoogleMobileAdsControllerHangTest,
                         ::testing::Values(HangCase{"UpdateNeverAnswers", ConsentScenario::NeverAnswers, false},
                                           HangCase{"FormNeverCloses", ConsentScenario::FormRequiredThenObtained, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GoogleMobileAdsControllerTest, AnAnswerAfterTheFallbackStartsTheNetworksButLeavesGameTimeAlone) {
    engine::ConsentUpdateScript late;
    // An answer after 35 s falls behind the fallback at 30 s. At 30.1 s the scale is 1, the test
    // sets it to 0, and the late answer must start the network without touching it.
    late.delay = engine::SdkDelay::Seconds(Controller::kResumeFallbackSeconds + 5);
    consent->ScriptUpdate(late);
    LoadStartUp();
    Frame();
    Run(Controller::kResumeFallbackSeconds + 0.1);
    ASSERT_EQ(Time::Scale(), 1.0f);
    Time::SetScale(0);  // the game pauses itself meanwhile
    RunUntilConsentAnswers();
    EXPECT_EQ(NetworkStarts(), 1);
    EXPECT_EQ(Time::Scale(), 0.0f);
}

TEST_F(GoogleMobileAdsControllerTest, AStartThatEndsWithoutStatusIsStartedAgainByTheNextCall) {
    UseConsent(ConsentScenario::GivenEarlier);
    // The script serves the first start alone; the second one gets a proper status.
    network->ScriptInitialize(engine::MobileAdsInitScript::WithoutStatus());
    LoadStartUp();
    Frame();
    Frame();  // the first start has ended without status
    EXPECT_EQ(Errors(), Strings{"The mobile ads network failed to start: it gave no status."});
    EXPECT_FALSE(network->IsInitialized());

    // The missing status has cleared the start state, so this second request passes the guard and
    // the count becomes 2.
    RunUntilConsentAnswers();  // the gathering's end asks again
    EXPECT_EQ(NetworkStarts(), 2);
    Frame();
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_GE(InfoAt("The mobile ads network has started."), 0);
}

TEST_F(GoogleMobileAdsControllerTest, AStartUnderWayIsNotAskedForAgain) {
    UseConsent(ConsentScenario::GivenEarlier);
    // With no answer the state stays at false, which still counts as a start and blocks the second
    // request.
    network->ScriptInitialize(engine::MobileAdsInitScript::NeverAnswers());
    LoadStartUp();
    Frame();
    RunUntilConsentAnswers();
    Run(1.0);
    EXPECT_EQ(NetworkStarts(), 1);
}

TEST_F(GoogleMobileAdsControllerTest, EachAdapterIsLoggedWithItsStateBeforeTheStartIsComplete) {
    engine::MobileAdsInitScript started;
    started.status = engine::MobileAdsInitStatus{{{"local.ads.FirstAdapter", engine::MobileAdsAdapterState::Ready, "", 3},
                                                  {"local.ads.SecondAdapter", engine::MobileAdsAdapterState::NotReady, "", 0}}};
    network->ScriptInitialize(started);
    UseConsent(ConsentScenario::GivenEarlier);
    LoadStartUp();
    Frame();
    Frame();
    const int first = InfoAt("Adapter local.ads.FirstAdapter is Ready");
    const int second = InfoAt("Adapter local.ads.SecondAdapter is NotReady");
    const int done = InfoAt("The mobile ads network has started.");
    ASSERT_GE(first, 0);
    // The adapter lines follow each other in list order, with the started line right behind them.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(done, second + 1);
}

TEST_F(GoogleMobileAdsControllerTest, WithoutAConsentControllerTheErrorIsLoggedAndGameTimeGoesOnAtOnce) {
    // False leaves the consent controller out of the start-up scene.
    LoadStartUp(false);
    Frame();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Errors(), Strings{"GoogleMobileAdsController has no consent controller; the ad networks stay off."});
    Run(1.0);
    EXPECT_EQ(NetworkStarts(), 0);
}

// The scenario decides whether the service accepts the form; level and line are the report
// expected from OpenPrivacyOptions.
struct PrivacyFormCase {
    const char* name;
    ConsentScenario scenario;
    LogLevel level;
    const char* line;
};
void PrintTo(const PrivacyFormCase& c, std::ostream* os) { *os << c.name; }

class GoogleMobileAdsControllerPrivacyTest : public GoogleMobileAdsControllerTest,
                                             public ::testing::WithParamInterface<PrivacyFormCase> {};

TEST_P(GoogleMobileAdsControllerPrivacyTest, ThePrivacyOptionsReportWhetherTheFormOpened) {
    const PrivacyFormCase& c = GetParam();
    UseConsent(c.scenario);
    LoadStartUp();
    Frame();
    RunUntilConsentAnswers();
    Controller::Instance()->OpenPrivacyOptions();
    // Two answers in all: the gathering's update and the form.
    RunUntilConsentAnswers(2);
    EXPECT_TRUE(Logged().Contains(LogLevel::Info, "Showing privacy options form."));
    EXPECT_TRUE(Logged().Contains(c.level, c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, GoogleMobileAdsControllerPrivacyTest,
    ::testing::Values(PrivacyFormCase{"Required", ConsentScenario::GivenEarlier, LogLevel::Info,
                                      "Privacy form opened successfully."},
                      PrivacyFormCase{"NotRequired", ConsentScenario::NotRequired, LogLevel::Error,
                                      "Failed to show consent privacy form with error: Privacy options form is not required."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GoogleMobileAdsControllerTest, TheAdInspectorReportsWhetherItOpened) {
    struct Case {
        std::optional<engine::MobileAdsError> error;
        const char* line;
    };
    const Case cases[] = {
        {std::nullopt, "Ad Inspector opened successfully."},
        {engine::MobileAdsError{1, "Inspector unavailable.", "local.ads"},
         "Ad Inspector failed to open with error: Code: 1, Message: Inspector unavailable., Domain: local.ads"},
    };
    LoadStartUp();
    Frame();
    // Start-up lines must be out of the way first, as the loop reads the last info line.
    RunUntilConsentAnswers();
    Run(0.5);  // the networks have started
    for (const Case& c : cases) {
        // Names the case in a failure, since the cases share one test body.
        SCOPED_TRACE(c.line);
        network->ScriptAdInspector(c.error);
        Controller::Instance()->OpenAdInspector();
        Frame();
        // Both outcomes are logged as info, so a failed opening is looked for here too and not
        // among the errors.
        EXPECT_EQ(Infos().back(), c.line);
    }
    EXPECT_GE(InfoAt("Opening ad Inspector."), 0);
}

}  // namespace
