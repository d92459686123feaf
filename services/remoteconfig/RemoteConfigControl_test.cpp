#include "services/remoteconfig/RemoteConfigControl.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>

#include "engine/sdk/SdkScheduler.h"
#include "services/remoteconfig/testkit/RemoteConfigTest.h"

namespace {

using engine::LogLevel;
using Fetch = engine::RemoteConfigFetchScript;
using V = EnumRemoteVariable;

// A service whose in-app defaults take longer to apply than a fetch takes to answer.
class SlowDefaultsStandIn : public engine::RemoteConfigStandIn {
public:
    using RemoteConfigStandIn::RemoteConfigStandIn;
    // Holds back the base call, and with it done, for 90 frames. The lambda copies defaults
    // because the reference parameter may be gone by the time it runs.
    void SetDefaults(const std::map<std::string, engine::RemoteConfigDefault>& defaults,
                     engine::Delegate<void()> done) override {
        // A weak pointer, so that the scheduled call neither keeps a replaced service alive nor
        // touches a destroyed one.
        std::weak_ptr<RemoteConfigStandIn> self = weak_from_this();
        engine::SdkScheduler::Schedule(engine::SdkDelay::Frames(90), [self, defaults, done] {
            // The qualified name calls the base version; an unqualified call would land in this
            // override again and schedule itself without end.
            if (auto standIn = self.lock()) standIn->RemoteConfigStandIn::SetDefaults(defaults, done);
        });
    }
};

// A service on which something else activated the fetched values first: the app's own
// activation then reports nothing new.
class ActivatedElsewhereStandIn : public engine::RemoteConfigStandIn {
public:
    using RemoteConfigStandIn::RemoteConfigStandIn;
    // The first activation, with an empty delegate, plays the part of the other activator. The
    // second carries the caller's done and finds nothing left to activate, so it reports false.
    void Activate(engine::Delegate<void(bool)> done) override {
        RemoteConfigStandIn::Activate({});
        RemoteConfigStandIn::Activate(std::move(done));
    }
};

class RemoteConfigControlTest : public RemoteConfigTest {
protected:
    // A first run whose fetch delivered some values; then the app starts again.
    void CacheFromAnEarlierRun() {
        // Each value differs from its shipped default (true, 60, 0.12 and
        // "ringlet-dev-open-unit"), so a later read shows whether it came from the cache or from
        // the default.
        service->SetServerValue("open_ad_on_off", "false");
        service->SetServerValue("open_ad_capping_time", "90");
        service->SetServerValue("banner_native_size", "0.2");
        service->SetServerValue("OPEN_AD_UNIT_ID", "cached-open-unit");
        ReadyAndSettle();
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // and fail on its own expectations.
        ASSERT_TRUE(RemoteConfigControl::IsFetchDone());
        RestartApp();
        // Cleared last, so that tests comparing log lines see nothing of the earlier run or of the
        // restart.
        Logged().Clear();
    }
    // Holds only after CacheFromAnEarlierRun, whose four values it repeats.
    void ExpectCachedValues() {
        EXPECT_FALSE(control->GetBool(V::open_ad_on_off));
        EXPECT_EQ(control->GetLong(V::open_ad_capping_time), 90);
        EXPECT_EQ(control->GetDouble(V::banner_native_size), 0.2);
        EXPECT_EQ(control->GetText(V::OPEN_AD_UNIT_ID), "cached-open-unit");
    }
    void CountFetchDone() {
        // The event is static while the handler captures this fixture, so the handler must not be
        // raised once the test object is gone. StaticReset::RunAll empties the event.
        RemoteConfigControl::OnFetchDone += [this] { ++fetchDoneRaised; };
    }
    // Every variable reads as the shipped default.
    void ExpectDefaults() {
        for (const auto& record : ShippedRecords()) {
            const std::string name = record["Name"];
            SCOPED_TRACE(name);
            EXPECT_EQ(Unboxed(control->GetValue(*engine::ParseName<V>(name))), ShippedDefault(record));
        }
    }

    // Counts raises rather than noting just one, so a double announcement shows up as 2.
    int fetchDoneRaised = 0;
    const std::string ready = "RemoteConfig configured and ready!";
    const std::string fetching = "Fetching data...";
};

TEST_F(RemoteConfigControlTest, ValuesComeFromThisRunsFetchElseAnEarlierRunsCacheElseTheDefault) {
    // Nothing has been fetched or cached yet, so these four reads can only give the shipped
    // defaults.
    EXPECT_TRUE(control->GetBool(V::open_ad_on_off));
    EXPECT_EQ(control->GetLong(V::open_ad_capping_time), 60);
    EXPECT_EQ(control->GetDouble(V::banner_native_size), 0.12);
    EXPECT_EQ(control->GetText(V::OPEN_AD_UNIT_ID), "ringlet-dev-open-unit");

    CacheFromAnEarlierRun();
    ExpectCachedValues();
    // The server did not define this key in the earlier run, so it reads 30, its shipped default.
    EXPECT_EQ(control->GetLong(V::inter_ad_capping_time_user_organic), 30);

    // One key that had a cached server value (90) and one that had only its default (30) both move
    // to what this fetch brings.
    service->SetServerValue("open_ad_capping_time", "45");
    service->SetServerValue("inter_ad_capping_time_user_organic", "20");
    ReadyAndSettle();
    EXPECT_EQ(control->GetLong(V::open_ad_capping_time), 45);
    EXPECT_EQ(control->GetLong(V::inter_ad_capping_time_user_organic), 20);
    // No longer defined by the server: the service serves the in-app default, which is taken over.
    EXPECT_TRUE(control->GetBool(V::open_ad_on_off));
    // The earlier run cached false, so true here shows that the cache entry was rewritten and not
    // just the value in memory.
    EXPECT_EQ(Cached("open_ad_on_off"), true);
}

TEST_F(RemoteConfigControlTest, ASuccessfulFetchCachesEveryVariableAlsoThoseEqualToTheirDefault) {
    service->SetServerValue("level_show_rate", "5");
    ReadyAndSettle();
    // The server defines a single key, yet the whole set is cached. The next start thus reads what
    // this fetch settled on, even for variables that were at their default.
    EXPECT_EQ(CachedKeys().size(), kRemoteVariableCount);
    for (const auto& record : ShippedRecords()) {
        const std::string name = record["Name"];
        SCOPED_TRACE(name);
        EXPECT_EQ(Cached(name), name == "level_show_rate" ? nlohmann::json(5) : ShippedDefault(record));
    }
}

TEST_F(RemoteConfigControlTest, AFetchThatDoesNotSucceedChangesNothingAndAnnouncesNothing) {
    CacheFromAnEarlierRun();
    // Given in UTC because the expected log line prints it with seven fraction digits and a
    // trailing Z.
    const engine::DateTime throttleEnd(2026, 6, 1, 10, 0, 0, engine::DateTimeKind::Utc);
    struct Case {
        const char* name;
        Fetch script;
        // The lines that follow the ready and fetching lines. A fetch that never ends adds none.
        std::vector<std::string> lastLines;
    };
    const Case cases[] = {
        {"pending", Fetch::Pending(), {"Fetch completed successfully!", "Latest Fetch call still pending."}},
        {"throttled",
         Fetch::Throttled(throttleEnd),
         {"Fetch encountered an error.", "Fetch throttled until 2026-06-01T10:00:00.0000000Z"}},
        {"error", Fetch::Error(), {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"cancelled", Fetch::Cancelled(), {"Fetch canceled."}},
        {"faulted for another reason", Fetch::Faulted(), {"Fetch encountered an error."}},
        {"never ending", Fetch::NeverEnds(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case begins from the same cached values, which holds only because the case before
        // it wrote nothing.
        RestartApp();
        // The server offers 45 against the cached 90, so a value taken over by mistake would fail
        // ExpectCachedValues.
        service->SetServerValue("open_ad_capping_time", "45");
        CountFetchDone();
        // Subscribing again on each pass cannot distort the result, since the expected count is
        // zero.
        fetchDoneRaised = 0;
        // Comparing the whole text of the file also catches writes to keys that the test does not
        // name.
        const std::string saves = SaveFileText();
        Logged().Clear();

        FetchEnding(c.script);

        std::vector<std::string> expected{ready, fetching};
        expected.insert(expected.end(), c.lastLines.begin(), c.lastLines.end());
        EXPECT_EQ(Lines(), expected);
        // One attempt per case: an unsuccessful fetch is not tried again while the test runs.
        EXPECT_EQ(service->FetchCount(), 1);
        ExpectCachedValues();
        EXPECT_EQ(SaveFileText(), saves);
        EXPECT_FALSE(RemoteConfigControl::IsFetchDone());
        EXPECT_EQ(fetchDoneRaised, 0);
    }
}

TEST_F(RemoteConfigControlTest, AFirstStartWithoutNetworkServesTheDefaultsAndCachesNothing) {
    FetchEnding(Fetch::Error());
    ExpectDefaults();
    // The defaults are served from memory and not written, so the cache holds values of successful
    // fetches only.
    EXPECT_TRUE(CachedKeys().empty());
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone());
}

TEST_F(RemoteConfigControlTest, AnActivationThatTakesFramesIsWaitedForBeforeAnythingIsTakenOver) {
    CacheFromAnEarlierRun();
    CountFetchDone();
    // Thirty frames between the end of the fetch and the end of the activation make a window in
    // which a control that does not wait would be caught.
    service->SetActivationFrames(30);
    service->SetServerValue("open_ad_capping_time", "45");
    const std::string saves = SaveFileText();
    // Raised directly instead of through ReadyAndSettle, which would run past the window the test
    // wants to watch.
    FirebaseInitialize::OnInitDone.Invoke();
    // Must be an ASSERT: if the activation never became pending, the loop below would run zero
    // times and check nothing.
    ASSERT_TRUE(RunUntil([&] { return service->IsActivationPending(); }));
    // The checks come before each Frame, so they run only while the activation is still pending
    // and never on the frame that ended it.
    for (int frame = 0; service->IsActivationPending(); ++frame) {
        SCOPED_TRACE(frame);
        ExpectCachedValues();
        EXPECT_EQ(SaveFileText(), saves);
        EXPECT_FALSE(RemoteConfigControl::IsFetchDone());
        Frame();
    }
    // Gives the control time to notice the finished activation and take the values over.
    Run(0.5);
    EXPECT_EQ(control->GetLong(V::open_ad_capping_time), 45);
    EXPECT_EQ(Cached("open_ad_capping_time"), 45);
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
    EXPECT_EQ(fetchDoneRaised, 1);
}

TEST_F(RemoteConfigControlTest, TheDefaultsAreHandedOverBeforeTheFetchSoAnUndefinedKeyGetsItsDefault) {
    // Installed before the readiness report, so the control's first SetDefaults call already goes
    // to the slow service. A control that did not wait for done would fetch and activate while the
    // service still had no defaults.
    InstallService(std::make_shared<SlowDefaultsStandIn>(ServiceSettings()));
    ReadyAndSettle();
    ASSERT_TRUE(RemoteConfigControl::IsFetchDone());
    ExpectDefaults();
    // The cache must hold the real default too; a wrong value stored here would be served on the
    // next start.
    EXPECT_EQ(Cached("open_ad_capping_time"), 60);
    EXPECT_EQ(Cached("OPEN_AD_UNIT_ID"), "ringlet-dev-open-unit");
}

TEST_F(RemoteConfigControlTest, AnActivationThatReportsNothingNewStillTakesOverTheActiveValues) {
    InstallService(std::make_shared<ActivatedElsewhereStandIn>(ServiceSettings()));
    service->SetServerValue("open_ad_capping_time", "45");
    CountFetchDone();
    ReadyAndSettle();
    // Confirms that the scene is set: the activation the control waited for did answer false. The
    // checks below then show that the takeover does not hang on that answer.
    EXPECT_EQ(service->CallLog().Texts(engine::SdkLogKind::Callback).back(), "ActivateDone(false)");
    EXPECT_EQ(control->GetLong(V::open_ad_capping_time), 45);
    EXPECT_EQ(Cached("open_ad_capping_time"), 45);
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
    EXPECT_EQ(fetchDoneRaised, 1);
}

TEST_F(RemoteConfigControlTest, ASuccessfulFetchLogsEachStepAndTalksToTheServiceInOrder) {
    ReadyAndSettle();
    // Taken from the service after the run, so the expected line matches to the last digit without
    // a fixed clock.
    const std::string fetchTime = service->Info().fetchTime.ToIsoString();
    EXPECT_EQ(Lines(), (std::vector<std::string>{ready, fetching, "Fetch completed successfully!",
                                                 "Remote data loaded and ready (last fetch time " + fetchTime + ").",
                                                 "RefreshProperties"}));
    // Five lines and five Info entries: no step of a successful fetch is logged at another level.
    EXPECT_EQ(Logged().Count(LogLevel::Info), 5);
    std::vector<std::string> calls;
    for (const auto& entry : service->CallLog().Entries()) calls.push_back(entry.ToString());
    // The order is the point. SetDefaultsDone comes before Fetch and FetchDone before Activate, so
    // each step waits for the answer of the one before.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetDefaults(39 keys)", "SetDefaultsDone()", "Fetch(0)",
                                               "FetchDone(RanToCompletion, Success)", "Activate()",
                                               "ActivateDone(true)"}));
}

TEST_F(RemoteConfigControlTest, FetchDoneIsRaisedForEveryReadinessReportOnceTheValuesAreCached) {
    service->SetServerValue("open_ad_capping_time", "45");
    std::vector<nlohmann::json> cachedAtRaise;
    RemoteConfigControl::OnFetchDone += [&] {
        EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
        // Reads the cache inside the handler. Had the event been raised before saving, the first
        // entry would not be 45 and the second would still be 45 instead of 50.
        cachedAtRaise.push_back(Cached("open_ad_capping_time"));
    };
    ReadyAndSettle();
    service->SetServerValue("open_ad_capping_time", "50");
    ReadyAndSettle();
    EXPECT_EQ(cachedAtRaise, (std::vector<nlohmann::json>{45, 50}));
}

TEST_F(RemoteConfigControlTest, ServerTextsThatDoNotReadAsTheirTypeLeaveThoseVariablesAsTheyWere) {
    CacheFromAnEarlierRun();
    CountFetchDone();
    // Served again on purpose: a key left undefined would fall back to its in-app default and
    // overwrite the cached text, and ExpectCachedValues would fail.
    service->SetServerValue("OPEN_AD_UNIT_ID", "cached-open-unit");
    service->SetServerValue("open_ad_on_off", "maybe");
    // A number, but not a whole one. It is refused rather than cut to 1, and the variable stays at
    // 90.
    service->SetServerValue("open_ad_capping_time", "1.5");
    service->SetServerValue("banner_native_size", "wide");
    // A readable value among the bad ones, to show that one refused text does not stop the others
    // from being taken over.
    service->SetServerValue("level_show_rate", "7");
    ReadyAndSettle();
    ExpectCachedValues();
    EXPECT_EQ(Cached("open_ad_on_off"), false);
    EXPECT_EQ(Cached("open_ad_capping_time"), 90);
    EXPECT_EQ(Cached("banner_native_size"), 0.2);
    EXPECT_EQ(control->GetLong(V::level_show_rate), 7);
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "The remote value \"maybe\" of open_ad_on_off is not a BooleanValue; the variable keeps its value.",
                  "The remote value \"1.5\" of open_ad_capping_time is not a LongValue; the variable keeps its value.",
                  "The remote value \"wide\" of banner_native_size is not a DoubleValue; the variable keeps its "
                  "value."}));
    // Refused texts do not make the fetch a failed one: it still counts as done and is announced
    // once.
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
    EXPECT_EQ(fetchDoneRaised, 1);
}

TEST_F(RemoteConfigControlTest, ATextWithoutADefaultIsAbsentUntilAFetchDeliversOne) {
    // Two ways to have no default, the field left out and the field set to null, beside a Boolean
    // that has one.
    RestartApp(AssetOf({{{"Name", "OPEN_AD_UNIT_ID"}, {"TypeVariable", 3}},
                        {{"Name", "NATIVE_AD_UNIT_ID"}, {"TypeVariable", 3}, {"DefaultValueString", nullptr}},
                        {{"Name", "open_ad_on_off"}, {"TypeVariable", 0}, {"DefaultValueBoolean", true}}}));
    // An absent text is an empty std::any here and nullopt from GetText; neither read throws,
    // unlike a read of a key without a record.
    EXPECT_FALSE(control->GetValue(V::OPEN_AD_UNIT_ID).has_value());
    EXPECT_EQ(control->GetText(V::OPEN_AD_UNIT_ID), std::nullopt);
    EXPECT_EQ(control->GetText(V::NATIVE_AD_UNIT_ID), std::nullopt);

    service->SetServerValue("OPEN_AD_UNIT_ID", "served-open-unit");
    ReadyAndSettle();
    // Only the Boolean has a default to give, so one key of the three is handed over.
    EXPECT_EQ(service->CallLog().Texts(engine::SdkLogKind::Call).front(), "SetDefaults(1 keys)");
    EXPECT_EQ(std::any_cast<std::string>(control->GetValue(V::OPEN_AD_UNIT_ID)), "served-open-unit");
    EXPECT_EQ(Cached("OPEN_AD_UNIT_ID"), "served-open-unit");
}

TEST_F(RemoteConfigControlTest, AMissingRecordAndAReadOfTheWrongTypeAreErrorsOfTheCaller) {
    // Each read asks for a type other than the one boxed in the value. There is no conversion, not
    // even from a LongValue to double.
    const std::function<void()> wrongTypes[] = {
        [&] { std::any_cast<std::int64_t>(control->GetValue(V::open_ad_on_off)); },
        [&] { control->GetLong(V::open_ad_on_off); },
        [&] { control->GetDouble(V::open_ad_capping_time); },
        [&] { control->GetBool(V::OPEN_AD_UNIT_ID); },
        [&] { control->GetText(V::banner_native_size); },
    };
    for (const auto& read : wrongTypes) EXPECT_THROW(read(), std::bad_any_cast);

    RestartApp(AssetOf({{{"Name", "open_ad_on_off"}, {"TypeVariable", 0}}}));
    // The key exists in the enum but not in this one-record asset. The lookup fails before any
    // type is compared, so GetText throws the same out_of_range.
    EXPECT_THROW(control->GetValue(V::level_show_rate), std::out_of_range);
    EXPECT_THROW(control->GetText(V::OPEN_AD_UNIT_ID), std::out_of_range);
    // EXPECT_THROW does not look at the message, so the read is repeated to check it. That it
    // throws at all was settled above.
    try {
        control->GetValue(V::level_show_rate);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The remote variable level_show_rate has no record in the asset.");
    }
}

TEST_F(RemoteConfigControlTest, OnlyAnEnabledControlHearsTheReadinessReport) {
    control->SetEnabled(false);
    ReadyAndSettle();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(service->FetchCount(), 0);

    control->SetEnabled(true);
    // Being enabled is not enough; the control needs a report that arrives while it listens, hence
    // the second one.
    ReadyAndSettle();
    EXPECT_EQ(service->FetchCount(), 1);
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
}

TEST_F(RemoteConfigControlTest, AControlDestroyedDuringTheFetchDropsItsWork) {
    FirebaseInitialize::OnInitDone.Invoke();
    // One frame lets the fetch go out, so that the control is destroyed with an answer still due.
    Frame();
    engine::Object::DestroyNow(control->Owner());
    // Long enough for the service to answer. No further line and no cached key may come of it.
    Run(3.0);
    EXPECT_EQ(service->FetchCount(), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{ready, fetching}));
    EXPECT_TRUE(CachedKeys().empty());
    EXPECT_EQ(RemoteConfigControl::Instance(), nullptr);
}

TEST_F(RemoteConfigControlTest, RecordsOfOneKeyAfterTheFirstAreIgnoredWithAWarning) {
    // The two defaults differ, 60 and 5, so the read shows which record won.
    RestartApp(AssetOf({{{"Name", "open_ad_capping_time"}, {"TypeVariable", 2}, {"DefaultValueLong", 60}},
                        {{"Name", "open_ad_capping_time"}, {"TypeVariable", 2}, {"DefaultValueLong", 5}}}));
    EXPECT_EQ(control->GetLong(V::open_ad_capping_time), 60);
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"The remote variable open_ad_capping_time has a second record in "
                                       "RemoteVariableInfoSO; the first one is read."});
}

TEST_F(RemoteConfigControlTest, WithoutAnAssetEveryReadFailsAndTheFetchStillEnds) {
    // The fixture's own control goes first, so that Instance() can only mean the one loaded below,
    // which names no asset.
    engine::Object::DestroyNow(control->Owner());
    Logged().Clear();
    engine::Documents::LoadScene({{"objects", {{{"name", "Bare"}, {"components", {{{"type", "RemoteConfigControl"}}}}}}}},
                                 *engine::World::Get().ActiveScene(), "bare");
    // The fixture's pointer refers to the destroyed control until it is set anew; nothing may use
    // it before this line.
    control = RemoteConfigControl::Instance();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Logged().Texts(LogLevel::Error),
              std::vector<std::string>{"RemoteConfigControl has no RemoteVariableInfoSO: no remote variable can be read."});
    EXPECT_THROW(control->GetValue(V::open_ad_on_off), std::out_of_range);
    ReadyAndSettle();
    // An empty set of variables still completes the cycle, so code waiting for IsFetchDone is not
    // held up.
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
    EXPECT_TRUE(CachedKeys().empty());
}

TEST_F(RemoteConfigControlTest, AResetOfTheStaticsForgetsTheInstanceTheFetchAndItsListeners) {
    // Gives the reset something to clear: a listener, a finished fetch and a live instance.
    // Without them the checks below would prove nothing.
    CountFetchDone();
    ReadyAndSettle();
    ASSERT_TRUE(RemoteConfigControl::IsFetchDone());
    engine::StaticReset::RunAll();
    EXPECT_EQ(RemoteConfigControl::Instance(), nullptr);
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone());
    EXPECT_TRUE(RemoteConfigControl::OnFetchDone.Empty());
}

}  // namespace
