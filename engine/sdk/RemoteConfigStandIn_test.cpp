#include "engine/sdk/RemoteConfigStandIn.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/HostileJson.h"

namespace engine {
namespace {

class RemoteConfigStandInTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One frame in place of the default half second, so that the single Frame() in FetchNow
        // reaches the answer.
        settings.fetch.delay = SdkDelay::Frames(1);
        Install();
    }
    void Install() {
        rc = std::make_shared<RemoteConfigStandIn>(settings);
        RemoteConfig::Set(rc);
        // The four defaults cover the four alternatives of RemoteConfigDefault: bool, 64-bit
        // integer, double and string.
        rc->SetDefaults({{"open_ad_on_off", true}, {"open_ad_capping_time", std::int64_t{30}},
                         {"banner_native_size", 0.1}, {"OPEN_AD_UNIT_ID", std::string("default-unit")}},
                        {});
    }
    SdkTaskOutcome FetchNow() {
        std::optional<SdkTaskOutcome> outcome;
        // The zero expiry keeps the cache out, so the answer comes from the script queue or the
        // settings. The lambda writes to a local variable, which is why the answer has to arrive
        // in the Frame() below.
        rc->Fetch(TimeSpan{}, [&](const SdkTaskOutcome& o) { outcome = o; });
        Frame();
        EXPECT_TRUE(outcome);
        // Without an answer the expectation above has already failed; the substitute outcome
        // avoids reading an empty optional.
        return outcome.value_or(SdkTaskOutcome{SdkTaskStatus::Faulted, "no answer"});
    }
    RemoteConfigSettings settings;
    std::shared_ptr<RemoteConfigStandIn> rc;
};

TEST_F(RemoteConfigStandInTest, AKeyTheServerDoesNotDefineGivesTheInAppDefault) {
    // The only key on the server. Its 45 hides the default 30, while the other keys fall through
    // to their defaults and the unknown one to Static.
    rc->SetServerValue("open_ad_capping_time", "45");
    ASSERT_TRUE(FetchNow().IsCompletedSuccessfully());
    rc->Activate({});
    EXPECT_EQ(rc->GetValue("open_ad_capping_time").LongValue(), 45);
    EXPECT_EQ(rc->GetValue("open_ad_capping_time").Source(), ValueOrigin::Remote);
    auto unit = rc->GetValue("OPEN_AD_UNIT_ID");
    EXPECT_EQ(unit.StringValue(), "default-unit");
    EXPECT_EQ(unit.Source(), ValueOrigin::Default);
    EXPECT_TRUE(rc->GetValue("open_ad_on_off").BooleanValue());
    // Exact equality holds because to_chars writes 0.1 in a form that from_chars reads back to the
    // same double.
    EXPECT_EQ(rc->GetValue("banner_native_size").DoubleValue(), 0.1);
    EXPECT_EQ(rc->GetValue("never_defined").Source(), ValueOrigin::Static);
}

TEST_F(RemoteConfigStandInTest, FetchOutcomesSetTheTaskAndTheLastFetchInformation) {
    DateTime throttleEnd(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc);
    struct Case {
        RemoteConfigFetchScript script;
        SdkTaskStatus task;
        FetchOutcome status;
        FetchFailure reason;
    };
    using R = FetchFailure;
    const Case cases[] = {
        {RemoteConfigFetchScript::Success(), SdkTaskStatus::RanToCompletion, FetchOutcome::Success, R::Other},
        {RemoteConfigFetchScript::Pending(), SdkTaskStatus::RanToCompletion, FetchOutcome::Pending, R::Other},
        {RemoteConfigFetchScript::Throttled(throttleEnd), SdkTaskStatus::Faulted, FetchOutcome::Failure,
         R::Throttled},
        {RemoteConfigFetchScript::Error(), SdkTaskStatus::Faulted, FetchOutcome::Failure, R::Error},
        {RemoteConfigFetchScript::Cancelled(), SdkTaskStatus::Canceled, FetchOutcome::Failure, R::Other},
        {RemoteConfigFetchScript::Faulted(), SdkTaskStatus::Faulted, FetchOutcome::Failure, R::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.status));
        Install();
        rc->SetServerValue("open_ad_on_off", "false");
        rc->ScriptFetch(c.script);
        auto outcome = FetchNow();
        EXPECT_EQ(outcome.status, c.task);
        auto info = rc->Info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        // The reason is compared for failures only; R::Other in the Success and Pending rows just
        // fills the column.
        if (c.status == FetchOutcome::Failure) {
            EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        }
        if (c.reason == R::Throttled) {
            EXPECT_EQ(info.throttledEndTime, throttleEnd);
        }
        if (c.status == FetchOutcome::Success) {
            // Equality requires that the clock has not moved since Answer stored the time.
            EXPECT_EQ(info.fetchTime, Clock::Get().UtcNow());
        }
        // Only a successful fetch has something to activate.
        rc->Activate({});
        // The default is true and the server says false, so reading true shows that the activation
        // changed nothing.
        EXPECT_EQ(rc->GetValue("open_ad_on_off").BooleanValue(), c.status != FetchOutcome::Success);
    }
}

TEST_F(RemoteConfigStandInTest, ActivationAppliesWithinTheCallOrTheChosenFramesLater) {
    rc->SetServerValue("open_ad_capping_time", "90");
    FetchNow();
    EXPECT_EQ(rc->GetValue("open_ad_capping_time").LongValue(), 30);  // fetched, not yet active

    rc->SetActivationFrames(2);
    std::optional<bool> activated;
    // With two frames chosen, the first Frame() below still reads the default 30 and the second
    // one serves 90.
    rc->Activate([&](bool a) { activated = a; });
    EXPECT_TRUE(rc->IsActivationPending());
    EXPECT_EQ(rc->GetValue("open_ad_capping_time").LongValue(), 30);  // what a refresh right now reads
    Frame();
    EXPECT_EQ(rc->GetValue("open_ad_capping_time").LongValue(), 30);
    Frame();
    EXPECT_EQ(rc->GetValue("open_ad_capping_time").LongValue(), 90);
    // Comparing the optional itself also fails when the callback never ran, since an empty
    // optional does not equal true.
    EXPECT_EQ(activated, true);

    // Nothing new fetched since: nothing to activate.
    rc->Activate([&](bool a) { activated = a; });
    Frame();
    EXPECT_EQ(activated, false);
}

// Both parameters are references, which a coroutine does not keep alive: the caller has to hold
// the service and the vector until the fetch has answered.
Task<> AwaitFetch(IRemoteConfig& rc, std::vector<std::string>& seen) {
    auto outcome = co_await rc.FetchAsync(TimeSpan{});
    seen.push_back(outcome.IsCompletedSuccessfully() ? "completed" : "not completed");
}

TEST_F(RemoteConfigStandInTest, TheFetchTaskAndTheCacheExpiry) {
    std::vector<std::string> seen;
    // Detached, so the test does not await the task and learns of its end through the vector
    // alone.
    AwaitFetch(RemoteConfig::Current(), seen).Detach();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"completed"}));

    // A fetch younger than the expiry is served from the cache: no server answer is scripted.
    rc->ScriptFetch(RemoteConfigFetchScript::Error());
    std::optional<SdkTaskOutcome> cached;
    rc->Fetch(TimeSpan::FromHours(12), [&](const SdkTaskOutcome& o) { cached = o; });
    Frame();
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->IsCompletedSuccessfully());
    EXPECT_EQ(rc->CallLog().Count("FetchFromCache"), 1);
    // The error scripted above is still queued, because the cached answer returned before the
    // queue was read. This fetch takes it and faults.
    EXPECT_TRUE(FetchNow().IsFaulted());  // expiry 0 always asks the server

    rc->ScriptFetch(RemoteConfigFetchScript::NeverEnds());
    std::optional<SdkTaskOutcome> hung;
    rc->Fetch(TimeSpan{}, [&](const SdkTaskOutcome& o) { hung = o; });
    // Runs far past the one-frame delay of the fixture, so an answer would have shown by now.
    Run(5.0f);
    EXPECT_FALSE(hung);
}

TEST_F(RemoteConfigStandInTest, TheHostServesTheValuesOfItsDocumentAndAnUnreadableDocumentFaultsTheFetch) {
    auto path = GetDataFolder() / "remote.json";
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // fetch opens it. It leaves out banner_native_size, which must then come from the defaults.
    std::ofstream(path) << R"({"open_ad_on_off": false, "open_ad_capping_time": 120, "OPEN_AD_UNIT_ID": "host-unit"})";
    settings.documentPath = path.string();
    Install();
    ASSERT_TRUE(FetchNow().IsCompletedSuccessfully());
    rc->Activate({});
    EXPECT_FALSE(rc->GetValue("open_ad_on_off").BooleanValue());
    EXPECT_EQ(rc->GetValue("open_ad_capping_time").LongValue(), 120);
    EXPECT_EQ(rc->GetValue("OPEN_AD_UNIT_ID").StringValue(), "host-unit");
    EXPECT_EQ(rc->GetValue("banner_native_size").Source(), ValueOrigin::Default);

    // The document is read again at each fetch, so overwriting the file is enough and no new
    // Install is needed. The array is cut short and does not parse.
    std::ofstream(path) << "[1, 2";
    auto outcome = FetchNow();
    EXPECT_TRUE(outcome.IsFaulted());
    EXPECT_EQ(rc->Info().lastFetchFailureReason, FetchFailure::Error);
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "could not be read"));
    EXPECT_EQ(rc->GetValue("open_ad_capping_time").LongValue(), 120);  // the active values stay
}

// The served values are printed as text, recursively: a document nested too deep is refused.
TEST_F(RemoteConfigStandInTest, ADocumentNestedPastTheReadingLimitFaultsTheFetch) {
    auto path = GetDataFolder() / "remote.json";
    // The depth of 100000 lies far beyond the 256 levels named in the expected warning, inside an
    // otherwise ordinary object.
    std::ofstream(path) << R"({"open_ad_on_off": false, "deep": )" << HostileJson::NestedArrays(100000) << "}";
    settings.documentPath = path.string();
    Install();
    EXPECT_TRUE(FetchNow().IsFaulted());
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "The remote configuration document " + path.string() +
                                                         " could not be read: it is nested deeper than 256 levels"));
}

}  // namespace
}  // namespace engine
