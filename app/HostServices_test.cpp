#include "app/HostServices.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/HostSettings.h"
#include "app/testkit/TranscriptCapture.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/ConsentService.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/TestFolder.h"

namespace {

using json = nlohmann::json;

// The key's variable is the test's own, so that the machine's environment plays no part.
constexpr const char* kKeyVariable = "RINGLET_TEST_ATTRIBUTION_KEY";
// The first test searches the whole transcript for this text, so it must be one that would not
// appear there by chance.
constexpr const char* kKey = "af-dev-key-that-stays-secret";

class HostServicesTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::setenv(kKeyVariable, kKey, 1);
    }
    void TearDown() override {
        ::unsetenv(kKeyVariable);
        EngineTest::TearDown();
    }
    // The host's services over the host's defaults with `patch` on top.
    std::unique_ptr<HostServices> Start(const json& patch) {
        json settings = HostSettings::Defaults();
        // Set before the patch is merged, so a test's patch could still name another variable.
        settings["attribution"]["devKeyEnv"] = kKeyVariable;
        settings.merge_patch(patch);
        // Checked here because HostServices drops the messages it gets while reading the scripted
        // answers; a mistyped patch would otherwise go unnoticed.
        EXPECT_EQ(HostSettings::Validate(settings), std::vector<std::string>{});
        return std::make_unique<HostServices>(settings, _transcript.Get());
    }
    // Whether the transcript shows the line since the last mark.
    bool Shows(const std::string& line) { return _transcript.Text().find("] " + line + "\n", _mark) != std::string::npos; }
    // Shows searches from here on, so only lines written after the call can satisfy it.
    void Mark() { _mark = _transcript.Text().size(); }

    // A member of the fixture, so it outlives the services that a test holds in a local variable
    // and that write to it.
    TranscriptCapture _transcript;
    std::size_t _mark = 0;
};

// The attribution component's part is played here: it starts the service with its key and
// takes the conversion data that the settings script.
TEST_F(HostServicesTest, AScriptedPaidInstallReachesTheReceiverAndTheTranscriptButTheKeyNeverDoes) {
    auto services = Start({{"deviceId", "ringlet-device-42"},
                           {"attribution", {{"conversion", "paid"}, {"mediaSource", "googleadwords_int"}, {"delay", 2}}}});
    auto& attribution = engine::AttributionSdk::Current();
    EXPECT_EQ(attribution.GetDeviceId(), "ringlet-device-42");
    std::vector<std::string> received;
    engine::AttributionCallbacks callbacks;
    callbacks.onConversionDataSuccess = [&](const std::string& data) { received.push_back(data); };
    attribution.InitSdk(std::getenv(kKeyVariable), "com.example.ringlet", callbacks);
    attribution.StartSdk();
    // The scripted delay is 2 seconds: nothing may have arrived at 1.9, and the next 0.2 brings
    // the time to 2.1, past the answer.
    Run(1.9);
    EXPECT_TRUE(received.empty());
    Run(0.2);
    const std::string paid = R"({"af_status":"Non-organic","media_source":"googleadwords_int","is_first_launch":true})";
    EXPECT_EQ(received, std::vector<std::string>{paid});
    EXPECT_TRUE(Shows("attribution: InitSdk(devKey=(set), com.example.ringlet)")) << _transcript.Text();
    EXPECT_TRUE(Shows("attribution: StartSdk()")) << _transcript.Text();
    // The receiver gets all 85 characters of the data, but the transcript shows the first 80 and
    // three dots.
    EXPECT_TRUE(Shows("attribution: onConversionDataSuccess(" + paid.substr(0, 80) + "...)")) << _transcript.Text();
    EXPECT_EQ(_transcript.Text().find(kKey), std::string::npos);
    EXPECT_EQ(_transcript.Text().find("no developer key"), std::string::npos);
}

TEST_F(HostServicesTest, AMissingDeveloperKeyIsOneLineNamingTheVariableOnly) {
    ::unsetenv(kKeyVariable);
    // Merging an empty object changes nothing, whereas a null patch would replace the settings as
    // a whole.
    auto services = Start(json::object());
    EXPECT_TRUE(Shows(std::string("attribution: no developer key in $") + kKeyVariable + "; the service will not start"))
        << _transcript.Text();
}

// The fetch and its outcome, the activation and the served value, as the settings script them.
TEST_F(HostServicesTest, RemoteFetchesEndAsScriptedAndShowInTheTranscript) {
    engine::TestFolder folder;
    engine::TestFolder::Write(folder / "values.json", R"({"inters_capping_time": 45, "mrec_on": true})");
    struct Case {
        const char* fetch;
        const char* done;  // the transcript's line for the answer; none when it never comes
        const char* served;
    };
    // A pending fetch does call back, so it counts as an answer, yet it brings no values. Only the
    // successful one makes the file's 45 available.
    const Case cases[] = {
        {"success", "remote config: FetchDone(RanToCompletion, Success)", "45"},
        {"throttled", "remote config: FetchDone(Faulted, Failure)", ""},
        {"pending", "remote config: FetchDone(RanToCompletion, Pending)", ""},
        {"never", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fetch);
        Mark();
        auto services = Start({{"remoteConfig", {{"valuesFile", (folder / "values.json").string()}, {"fetch", c.fetch}, {"delay", 1}}}});
        auto& remote = engine::RemoteConfig::Current();
        int answers = 0;
        remote.Fetch(engine::TimeSpan{}, [&](const engine::SdkTaskOutcome&) { ++answers; });
        // Just past the scripted delay of 1 second, so an answer that is due has arrived and a
        // missing one is missing for good reason.
        Run(1.1);
        // Activated after every kind of fetch, to show that activation without fetched values
        // still serves an empty text.
        remote.Activate([](bool) {});
        Frame();
        EXPECT_EQ(answers, c.done ? 1 : 0);
        EXPECT_TRUE(Shows("remote config: Fetch(0)")) << _transcript.Text();
        if (c.done) {
            EXPECT_TRUE(Shows(c.done)) << _transcript.Text();
        } else {
            // Searched from the mark, because the earlier cases have left FetchDone lines in the
            // same transcript.
            EXPECT_EQ(_transcript.Text().find("FetchDone", _mark), std::string::npos) << _transcript.Text();
        }
        EXPECT_TRUE(Shows("remote config: Activate()")) << _transcript.Text();
        EXPECT_EQ(remote.GetValue("inters_capping_time").StringValue(), c.served);
        // The services go first, then the remote config is reset, so that the values of one case
        // cannot be served in the next.
        services.reset();
        engine::RemoteConfig::Reset();
    }
}

TEST_F(HostServicesTest, TheConsentScenarioAnswersTheUpdateAndShowsInTheTranscript) {
    auto services = Start({{"consent", {{"scenario", "offline"}}}});
    auto& consent = engine::ConsentService::Current();
    bool failed = false;
    // The flag becomes true only if the callback runs and carries an error, so the check below
    // also proves that an answer came.
    consent.Update({}, [&](const std::optional<engine::ConsentFormError>& error) { failed = error.has_value(); });
    Run(0.5);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_TRUE(Shows("consent: Update(underAge=false, debugGeography=Disabled)")) << _transcript.Text();
    EXPECT_TRUE(Shows("consent: UpdateDone(Error making request: the network is unreachable.)")) << _transcript.Text();
}

}  // namespace
