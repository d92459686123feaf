#include "services/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/object/SceneObject.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "services/analytics/FirebaseInitialize.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using engine::SaveStore;
using Properties = std::vector<std::pair<std::string, std::string>>;

class AnalyticsManagerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallService();
    }
    // Replaces both the fixture's pointer and the service the manager looks up, so the assertions
    // read the same object that receives the calls.
    void InstallService() {
        sdk = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(sdk);
    }
    AnalyticsManager& CreateManager() {
        _services = engine::SceneObject::Create("Services");
        return *_services->AddComponent<AnalyticsManager>();
    }
    // Renders each event as name(parameter=value, ...), so one comparison covers the names, the
    // parameters and their order.
    std::vector<std::string> EventTexts() const {
        std::vector<std::string> out;
        for (auto& e : sdk->Events()) out.push_back(e.ToString());
        return out;
    }

    std::shared_ptr<engine::AnalyticsStandIn> sdk;

private:
    engine::Ref<engine::SceneObject> _services;
};

// Each start of the app: new stores over the same data folder, a fresh service and a fresh
// "Services" object whose readiness check answers.
class DaysPlayedTest : public AnalyticsManagerTest {
protected:
    // Two hours ahead of UTC, in seconds. 1 June 23:30 and 2 June 00:10 local are then 21:30 and
    // 22:10 UTC on 1 June, so counting by UTC dates would miss the new day.
    static constexpr std::int64_t kLocalOffset = 2 * 3600;

    void StartAt(DateTime localWallTime) {
        TestClock().SetLocalOffset(kLocalOffset);
        // The clock takes UTC, so the offset is subtracted from the wanted wall time: 00:10 on 2
        // June is set as 22:10 on 1 June.
        TestClock().SetUtc(localWallTime.AddSeconds(-static_cast<double>(kLocalOffset)).WithKind(DateTimeKind::Utc));
        Restart();
        InstallService();
        // The previous start's object goes first, so that its manager does not answer readiness
        // alongside the new one.
        if (_start) engine::Object::DestroyNow(_start);
        _start = engine::SceneObject::Create("Services");
        _start->AddComponent<FirebaseInitialize>();
        _start->AddComponent<AnalyticsManager>();
        // Gives the readiness component frames in which to answer; its report makes the manager
        // count the day.
        Run(1.0);
    }

private:
    engine::Ref<engine::SceneObject> _start;
};

// Days are local calendar dates: the next date counts even 40 minutes later (the same UTC
// date), the same day number a month later counts too, and a second start on one date repeats
// the stored count.
TEST_F(DaysPlayedTest, EachNewLocalDateCountsOneDayAndTheSameDateReportsTheStoredCount) {
    // An empty `stored` means that the key must be absent, not that it holds 0.
    struct Start {
        DateTime local;
        std::string reported;
        std::optional<int> stored;
    };
    const Start starts[] = {
        {DateTime(2026, 6, 1, 23, 30), "1", std::nullopt},  // first start: nothing stored
        {DateTime(2026, 6, 2, 0, 10), "2", 2},              // the next date
        {DateTime(2026, 6, 2, 18, 0), "2", 2},              // again that date
        {DateTime(2026, 7, 2, 10, 0), "3", 3},              // the same day number a month later
    };
    // The order matters: each start builds on the dates and the count the previous one left in the
    // store.
    for (const Start& start : starts) {
        SCOPED_TRACE(start.local.ToIsoString());
        StartAt(start.local);
        EXPECT_EQ(sdk->UserProperty("days_played"), start.reported);
        auto& store = SaveStore::Current();
        // Checked apart from the value, because a load with default 0 cannot tell an absent key
        // from a stored 0.
        EXPECT_EQ(store.HasKey("days_played"), start.stored.has_value());
        EXPECT_EQ(store.Load<int>("days_played", 0), start.stored.value_or(0));
    }
}

TEST_F(AnalyticsManagerTest, UserPropertiesGoInOrderWithTheLevelAfterTheHighestAndWholeDaysSinceTheFirstStart) {
    auto& store = SaveStore::Current();
    // Makes the expected level 5, one above the stored highest.
    store.Save("high_level", 4);
    // The clock reads 2026-06-01 09:00: 30 days and 23 hours after the first start, on the same
    // day number of another month.
    store.Save("firstTimePlay", DateTime(2026, 5, 1, 10, 0, 0, DateTimeKind::Local));
    CreateManager();
    // Runs the handler directly, without a readiness component or any frame.
    FirebaseInitialize::OnInitDone.Invoke();
    // No lastTimePlay was stored, so the day count stays at 1 even though the first start lies a
    // month back. The comparison also fixes the order of the three sets.
    EXPECT_EQ(sdk->UserPropertySets(), (Properties{{"level", "5"}, {"retent_type", "30"}, {"days_played", "1"}}));
    EXPECT_TRUE(Logged().Contains(LogLevel::Info, "SetUserproperties:retent_type-30"));
    EXPECT_EQ(store.Load<DateTime>("lastTimePlay"), engine::Clock::Get().LocalNow());
}

TEST_F(AnalyticsManagerTest, ADisabledManagerSetsNoUserProperties) {
    // Disabling removes the subscription made when the component was enabled, so the report below
    // finds no listener.
    CreateManager().SetEnabled(false);
    FirebaseInitialize::OnInitDone.Invoke();
    EXPECT_TRUE(sdk->UserPropertySets().empty());
}

// Runs each call twice on one service: the first throws and leaves one error line and no record,
// the second must arrive whole. That shows the manager keeps no failed state and does not resend
// the lost call.
TEST_F(AnalyticsManagerTest, AFailingServiceCallIsLoggedAndLostAndTheNextCallGoesThrough) {
    struct Case {
        // The name expected in the error line; both LogEvent overloads report under the same one.
        const char* operation;
        std::function<void(AnalyticsManager&)> call;
        std::string sent;
    };
    const Case cases[] = {
        {"LogEvent", [](AnalyticsManager& m) { m.LogEvent("Chat_By_GPT"); }, "Chat_By_GPT()"},
        {"LogEvent", [](AnalyticsManager& m) { m.LogEvent("ButtonClick", "ButtonName", "PanelChat_Back"); },
         "ButtonClick(ButtonName=PanelChat_Back)"},
        {"LogAdsEvent", [](AnalyticsManager& m) { m.LogAdsEvent("inters_displayed", "PanelChat_Back", ""); },
         "inters_displayed(placement=PanelChat_Back, error=)"},
        {"SetUserproperties", [](AnalyticsManager& m) { m.SetUserproperties("level", "2"); }, "level=2"},
        {"LogLevelFailEvent", [](AnalyticsManager& m) { m.LogLevelFailEvent(3, 2); }, "level_fail(level=3, failcount=2)"},
    };
    auto& manager = CreateManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        InstallService();
        Logged().Clear();
        sdk->ThrowOnNextCall("the service is down");
        EXPECT_NO_THROW(c.call(manager));
        EXPECT_EQ(Logged().Texts(LogLevel::Error),
                  std::vector<std::string>{std::string("AnalyticsManager.") + c.operation + ": the service is down"});
        EXPECT_TRUE(sdk->Events().empty());
        EXPECT_TRUE(sdk->UserPropertySets().empty());
        c.call(manager);
        std::vector<std::string> sent = EventTexts();
        // One case sets a property instead of logging an event, so both recordings are joined into
        // one list for the comparison.
        for (auto& [name, value] : sdk->UserPropertySets()) sent.push_back(name + "=" + value);
        EXPECT_EQ(sent, std::vector<std::string>{c.sent});
    }
}

TEST_F(AnalyticsManagerTest, AUserPropertyTheServiceRefusesAtReadinessDoesNotStopTheOthers) {
    CreateManager();
    // The refusal hits the first property sent, the level, which is why it alone is missing from
    // the expected list.
    sdk->ThrowOnNextCall("the service is down");
    FirebaseInitialize::OnInitDone.Invoke();
    // With an empty store the first start defaults to now, giving retention 0 and one day played.
    EXPECT_EQ(sdk->UserPropertySets(), (Properties{{"retent_type", "0"}, {"days_played", "1"}}));
    EXPECT_EQ(Logged().Texts(LogLevel::Error),
              std::vector<std::string>{"AnalyticsManager.SetUserproperties: the service is down"});
}

// The placements here are plain strings, so "" arrives as a present but empty placement. The
// absent one is a case of its own in the next test.
TEST_F(AnalyticsManagerTest, AnAdStepCarriesItsPlacementAndErrorByTheAdStepRule) {
    struct Case {
        std::string placement, error, sent;
    };
    const Case cases[] = {
        {"PanelChat_Back", "", "inters_displayed(placement=PanelChat_Back, error=)"},
        {"PanelChat_Back", "no fill", "inters_displayed(placement=PanelChat_Back, error=no fill)"},
        {"", "", "inters_displayed(placement=)"},
        {"", "no fill", "inters_displayed()"},
    };
    auto& manager = CreateManager();
    for (const Case& c : cases) {
        // A new recording per case, so each comparison sees only its own event.
        InstallService();
        manager.LogAdsEvent("inters_displayed", c.placement, c.error);
        EXPECT_EQ(EventTexts(), std::vector<std::string>{c.sent});
    }
}

TEST_F(AnalyticsManagerTest, AnAdStepWithoutAPlacementIsLostWithAnError) {
    // The error comes from the manager's own check; the service is never called, so nothing has to
    // be made to throw.
    EXPECT_NO_THROW(CreateManager().LogAdsEvent("rewarded_available", std::nullopt, ""));
    EXPECT_TRUE(sdk->Events().empty());
    EXPECT_EQ(Logged().Texts(LogLevel::Error),
              std::vector<std::string>{"AnalyticsManager.LogAdsEvent: \"rewarded_available\" has no placement; the event is lost"});
}

// Calls the level, currency and check point operations in the same order as the expected list, so
// a swapped or missing event shows up at its position.
TEST_F(AnalyticsManagerTest, LevelCurrencyAndCheckPointOperationsSendTheirEventsWithTextParameters) {
    auto& m = CreateManager();
    m.LogLevelStartEvent(3);
    m.LogLevelStartNoParamEvent();
    m.LogLevelCompleteEvent(3);
    m.LogLevelCompleteNoParamEvent();
    m.LogLevelFailEvent(3);
    m.LogLevelFailEvent(3, 2);
    m.LogLevelFailNoParamEvent();
    m.LogEarnVirtualCurrencyEvent("coin", 50, "quest");
    m.LogSpendVirtualCurrencyEvent("coin", 20, "Hint");
    m.LogEventCheckPoint("7");
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{
                                "level_start(level=3)", "level_start()", "level_complete(level=3)", "level_complete()",
                                "level_fail(level=3)", "level_fail(level=3, failcount=2)", "level_fail()",
                                "earn_virtual_currency(virtualCurrencyName=coin, value=50, source=quest)",
                                "spend_virtual_currency(virtualCurrencyName=coin, value=20, item_name=Hint)",
                                "check_point7()"}));
    // The texts above show a value's characters but not its type, so the variant itself is
    // checked: numbers such as level 3 must be sent as strings.
    for (auto& event : sdk->Events())
        for (auto& parameter : event.parameters)
            EXPECT_TRUE(std::holds_alternative<std::string>(parameter.value)) << event.ToString();
}

}  // namespace
