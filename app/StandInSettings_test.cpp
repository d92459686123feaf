#include "app/StandInSettings.h"

#include <gtest/gtest.h>

#include "app/HostSettings.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/TestFolder.h"

namespace {

using json = nlohmann::json;

// Merge-patch rules apply: objects merge member by member and leave their other members at the
// defaults, while a value that is not an object replaces what was there. So {"consent": "given"}
// swaps the whole consent object for a text. A null in a patch would remove the setting.
json With(const json& patch) {
    json settings = HostSettings::Defaults();
    settings.merge_patch(patch);
    return settings;
}

// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
// after a failure the caller still gets the struct and goes on comparing.
StandInSettings ReadClean(const json& patch) {
    std::vector<std::string> errors;
    StandInSettings read = StandInSettings::Read(With(patch), errors);
    EXPECT_EQ(errors, std::vector<std::string>{}) << patch.dump();
    return read;
}

class StandInSettingsTest : public engine::EngineTest {};

// The host's defaults leave every stand-in as it is made: an organic install three seconds
// after the start, fetches that succeed, consent that is not required.
TEST_F(StandInSettingsTest, TheDefaultsAreTheStandInsOwn) {
    StandInSettings read = ReadClean(json::object());
    EXPECT_EQ(read.attribution.conversionDataOnStart, std::string(engine::kAttributionOrganicConversion));
    EXPECT_DOUBLE_EQ(read.attribution.conversionDelay.seconds, engine::AttributionSettings{}.conversionDelay.seconds);
    EXPECT_TRUE(read.attribution.deviceId.empty());
    EXPECT_EQ(read.remoteConfig.fetch.status, engine::FetchOutcome::Success);
    EXPECT_DOUBLE_EQ(read.remoteConfig.fetch.delay.seconds, engine::RemoteConfigSettings{}.fetch.delay.seconds);
    EXPECT_TRUE(read.remoteConfig.documentPath.empty());
    EXPECT_EQ(read.consent.scenario, engine::ConsentScenario::NotRequired);
}

TEST_F(StandInSettingsTest, AConversionIsOrganicPaidNoneOrTheJsonObjectGiven) {
    struct Case {
        json conversion;
        // nullopt stands for no conversion data at all, which differs from an empty text.
        std::optional<std::string> delivered;
    };
    // The delivered text is compared character by character. A conversion given as text keeps its
    // own spacing, here the space after the colon, while one given as an object comes out in
    // compact form without it.
    const Case cases[] = {
        {"organic", std::string(engine::kAttributionOrganicConversion)},
        {"paid", std::string(R"({"af_status":"Non-organic","media_source":"mintegral_int","is_first_launch":true})")},
        {"none", std::nullopt},
        {R"({"media_source": "Facebook Ads"})", std::string(R"({"media_source": "Facebook Ads"})")},  // text as given
        {json{{"media_source", "tiktokglobal_int"}}, std::string(R"({"media_source":"tiktokglobal_int"})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conversion.dump());
        // The media source is set for every row, but only the paid row expects it in its text; the
        // others show that it does not leak into them.
        StandInSettings read = ReadClean({{"attribution", {{"conversion", c.conversion}, {"mediaSource", "mintegral_int"},
                                                           {"delay", 0.25}}}, {"deviceId", "ringlet-device-7"}});
        EXPECT_EQ(read.attribution.conversionDataOnStart, c.delivered);
        EXPECT_DOUBLE_EQ(read.attribution.conversionDelay.seconds, 0.25);
        EXPECT_EQ(read.attribution.deviceId, "ringlet-device-7");
    }
}

TEST_F(StandInSettingsTest, FetchWordsAndConsentScenariosPickTheirScripts) {
    // For a fetch that never answers, `answers` alone carries the meaning; its status and reason
    // are expected to stay at Success and Other.
    struct Case {
        const char* word;
        bool answers;
        engine::FetchOutcome status;
        engine::FetchFailure reason;
    };
    const Case fetches[] = {
        {"success", true, engine::FetchOutcome::Success, engine::FetchFailure::Other},
        {"pending", true, engine::FetchOutcome::Pending, engine::FetchFailure::Other},
        {"throttled", true, engine::FetchOutcome::Failure, engine::FetchFailure::Throttled},
        {"error", true, engine::FetchOutcome::Failure, engine::FetchFailure::Error},
        {"cancelled", true, engine::FetchOutcome::Failure, engine::FetchFailure::Other},
        {"faulted", true, engine::FetchOutcome::Failure, engine::FetchFailure::Other},
        {"never", false, engine::FetchOutcome::Success, engine::FetchFailure::Other},
    };
    for (const auto& c : fetches) {
        SCOPED_TRACE(c.word);
        auto fetch = ReadClean({{"remoteConfig", {{"fetch", c.word}, {"delay", 2}}}}).remoteConfig.fetch;
        EXPECT_EQ(fetch.answers, c.answers);
        EXPECT_EQ(fetch.status, c.status);
        EXPECT_EQ(fetch.reason, c.reason);
        // The delay is left unchecked for the row that never answers, as there is no answer to
        // delay.
        if (c.answers) {
            EXPECT_DOUBLE_EQ(fetch.delay.seconds, 2);
        }
    }
    // A throttled fetch also carries the time its throttling ends, which must lie ahead of the
    // engine clock's present time even when no delay is given.
    auto throttled = ReadClean({{"remoteConfig", {{"fetch", "throttled"}}}}).remoteConfig.fetch;
    EXPECT_GT(throttled.throttledUntil, engine::Clock::Get().UtcNow());

    const std::pair<const char*, engine::ConsentScenario> scenarios[] = {
        {"not-required", engine::ConsentScenario::NotRequired},
        {"given-earlier", engine::ConsentScenario::GivenEarlier},
        {"offline", engine::ConsentScenario::Offline},
        {"form-required", engine::ConsentScenario::FormRequiredThenObtained},
        {"never-answers", engine::ConsentScenario::NeverAnswers},
    };
    for (auto [word, scenario] : scenarios)
        EXPECT_EQ(ReadClean({{"consent", {{"scenario", word}}}}).consent.scenario, scenario) << word;
}

// Every setting of the stand-ins that cannot be used is one message naming it, among the host's
// other setting checks, so the program does not start.
TEST_F(StandInSettingsTest, EveryBadSettingIsOneMessageNamingIt) {
    // Three ways a values file can fail, each with its own message: missing.json is never written,
    // broken.json stops in the middle of an object, and list.json parses but holds an array.
    engine::TestFolder folder;
    engine::TestFolder::Write(folder / "list.json", "[1, 2]");
    engine::TestFolder::Write(folder / "broken.json", "{\"a\": ");
    struct Case {
        json patch;
        // The start of the expected message; the KEY=value row uses this to leave out the ending.
        std::string message;
    };
    // Some rows sit just beside a valid value: "Offline" shows that words are matched by case, and
    // the text ["media_source"] is valid JSON yet refused because it is not an object.
    const Case cases[] = {
        {{{"remoteConfig", {{"fetch", "sometimes"}}}},
         "Setting 'remoteConfig/fetch' must be success, pending, throttled, error, cancelled, faulted or never, not \"sometimes\""},
        {{{"remoteConfig", {{"fetch", 3}}}}, "Setting 'remoteConfig/fetch' must be a text, not 3"},
        {{{"remoteConfig", {{"delay", -1}}}}, "Setting 'remoteConfig/delay' must be at least 0, not -1"},
        {{{"remoteConfig", {{"valuesFile", (folder / "missing.json").string()}}}},
         "Setting 'remoteConfig/valuesFile': cannot read " + (folder / "missing.json").string()},
        {{{"remoteConfig", {{"valuesFile", (folder / "list.json").string()}}}},
         "Setting 'remoteConfig/valuesFile': " + (folder / "list.json").string() + " is not a JSON object"},
        {{{"remoteConfig", {{"valuesFile", (folder / "broken.json").string()}}}},
         "Setting 'remoteConfig/valuesFile': " + (folder / "broken.json").string() + " is not valid JSON"},
        {{{"attribution", {{"conversion", "maybe"}}}},
         "Setting 'attribution/conversion' must be organic, paid, none or a JSON object, not \"maybe\""},
        {{{"attribution", {{"conversion", "[\"media_source\"]"}}}},
         "Setting 'attribution/conversion' must be organic, paid, none or a JSON object, not \"[\"media_source\"]\""},
        {{{"attribution", {{"conversion", true}}}}, "Setting 'attribution/conversion' must be a text or an object, not true"},
        {{{"attribution", {{"conversion", "paid"}, {"mediaSource", ""}}}},
         "Setting 'attribution/conversion' is paid, so 'attribution/mediaSource' must name where the user came from"},
        {{{"attribution", {{"delay", 90000}}}}, "Setting 'attribution/delay' must be at most 86400, not 90000"},
        {{{"attribution", {{"devKeyEnv", "1KEY"}}}},
         "Setting 'attribution/devKeyEnv' must name an environment variable (letters, digits and '_', not starting with a "
         "digit), not \"1KEY\""},
        {{{"attribution", {{"devKeyEnv", "KEY=value"}}}}, "Setting 'attribution/devKeyEnv' must name an environment variable"},
        {{{"consent", {{"scenario", "Offline"}}}},
         "Setting 'consent/scenario' must be not-required, given-earlier, offline, form-required or never-answers, not \"Offline\""},
        {{{"consent", "given"}}, "Setting 'consent' must be an object, not \"given\""},
        {{{"deviceId", ""}}, "Setting 'deviceId' must not be empty"},
        {{{"decimalSeparator", ""}}, "Setting 'decimalSeparator' must not be empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patch.dump());
        auto errors = HostSettings::Validate(With(c.patch));
        // ASSERT, since the next line reads errors[0]; a wrong count ends the whole test, so later
        // rows do not run.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        // Cuts the error to the expected length before comparing; substr stops at the end of a
        // shorter error, which then simply compares unequal.
        EXPECT_EQ(errors[0].substr(0, c.message.size()), c.message);
    }
}

}  // namespace
