#include "services/notifications/NotificationManager.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/NotificationsSdk.h"
#include "engine/sdk/NotificationsStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/ScriptedRandom.h"
#include "services/notifications/NotificationHelper.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using engine::NotificationPermissionStatus;
using nlohmann::json;

// Three hours ahead of UTC, so mixing up local time and UTC would shift the expected hours.
constexpr std::int64_t kLocalOffset = 3 * 3600;

DateTime Local(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
}

class NotificationManagerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestClock().SetLocalOffset(kLocalOffset);
        sdk = std::make_shared<engine::NotificationsStandIn>();
        engine::NotificationsSdk::Set(sdk);
        // "ReminderTexts" gets the three texts below; "NoTexts" sets no field, so its list stays
        // empty.
        engine::Documents::LoadAssets({{"texts", json{{"type", "NotificationConfig"}, {"name", "ReminderTexts"},
                                                      {"fields", {{"_notiContents", contents}}}}},
                                       {"none", json{{"type", "NotificationConfig"}, {"name", "NoTexts"}}}});
    }

    // The clock reads `local` as local time (seconds may be fractional).
    void SetLocalNow(DateTime local) {
        // Turns local time back into UTC: 12:00 local is set as 09:00 UTC, which the clock reads
        // as 12:00 again.
        TestClock().SetUtc(local.AddSeconds(-static_cast<double>(kLocalOffset)).WithKind(DateTimeKind::Utc));
    }

    // A start of the app: the two components come up in a scene and the manager starts.
    void StartApp(json data = {{"asset", "ReminderTexts"}}) {
        json scene = {{"objects", json::array({
            {{"name", "NotificationHelper"}, {"components", json::array({{{"type", "NotificationHelper"}}})}},
            {{"name", "NotificationManager"},
             {"components", json::array({{{"type", "NotificationManager"}, {"fields", {{"_data", data}}}}})}},
        })}};
        engine::Documents::LoadScene(scene, *engine::World::Get().ActiveScene(), "start");
        // Loading alone schedules nothing, as Start runs in this frame. Its zero length keeps the
        // clock at the time the test has set.
        Frame(0);
    }

    std::vector<DateTime> FireTimes() const {
        std::vector<DateTime> times;
        for (const auto& s : sdk->Scheduled()) times.push_back(s.notification.fireTime);
        return times;
    }

    // Initialized together with the fixture object, so it is ready when SetUp builds the asset
    // from it.
    const json contents = json::array({{{"Tittle", "Someone left you a message"}, {"Des", "Come and read it."}},
                                       {{"Tittle", "Your phone is ringing"}, {"Des", "A friend wants to talk."}},
                                       {{"Tittle", "A new chat is waiting"}, {"Des", "Say hello."}}});
    std::shared_ptr<engine::NotificationsStandIn> sdk;
};

TEST_F(NotificationManagerTest, ThirtyDailyRemindersSwingAroundTheStartHourOnTheHour) {
    // Half a second before 15:00, to show that the hour is cut and not rounded: day 1 is due at
    // 15:00, which is 14 + 1, and not at 16:00.
    SetLocalNow(Local(2026, 6, 10, 14, 59).AddSeconds(59.5));
    StartApp();
    std::vector<DateTime> expected;
    // Index 0 serves days 4, 8 and so on. Day 4 is therefore due at 14 - 2 = 12:00 on 14 June.
    const int swing[] = {-2, 1, -1, 2};  // by day mod 4
    for (int day = 1; day <= 30; ++day) expected.push_back(Local(2026, 6, 10, 14 + swing[day % 4]).AddDays(day));
    EXPECT_EQ(FireTimes(), expected);
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
}

TEST_F(NotificationManagerTest, ASwingAcrossMidnightMovesTheReminderToTheNeighbouringDay) {
    struct Case {
        DateTime start;
        int day;
        DateTime due;
    };
    // In the last case, day 4 after 00:30 on 10 June is 00:30 on 14 June; two hours less is 22:30
    // on 13 June, cut to 22:00.
    const Case cases[] = {
        {Local(2026, 6, 10, 23, 30), 1, Local(2026, 6, 12, 0)},   // +1 h
        {Local(2026, 6, 10, 23, 30), 2, Local(2026, 6, 12, 22)},  // -1 h
        {Local(2026, 6, 10, 23, 30), 3, Local(2026, 6, 14, 1)},   // +2 h
        {Local(2026, 6, 10, 0, 30), 2, Local(2026, 6, 11, 23)},   // -1 h
        {Local(2026, 6, 10, 0, 30), 4, Local(2026, 6, 13, 22)},   // -2 h
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.ToIsoString() + " day " + std::to_string(c.day));
        SetLocalNow(c.start);
        // Objects of earlier rounds stay in the scene, but their managers have already started.
        // The newest helper is the instance, and its clearing removes the previous round's thirty.
        StartApp();
        // Scheduled() is in fire-time order, which here is the order of the days.
        auto times = FireTimes();
        ASSERT_EQ(times.size(), 30u);
        // Days count from 1 and the list from 0.
        EXPECT_EQ(times[c.day - 1], c.due);
    }
}

TEST_F(NotificationManagerTest, AStartOnTheLastOfAMonthCoversEachOfTheNextThirtyCalendarDays) {
    // February 2027 has 28 days, so days 1 to 28 fill it and days 29 and 30 fall on 1 and 2 March.
    // From 10:15 a shift of two hours at most cannot cross midnight.
    SetLocalNow(Local(2027, 1, 31, 10, 15));
    StartApp();
    std::vector<std::pair<int, int>> expected;  // month, day
    for (int d = 1; d <= 28; ++d) expected.emplace_back(2, d);
    expected.emplace_back(3, 1);
    expected.emplace_back(3, 2);
    std::vector<std::pair<int, int>> days;
    for (const auto& t : FireTimes()) {
        EXPECT_EQ(t.Year(), 2027);
        days.emplace_back(t.Month(), t.Day());
    }
    EXPECT_EQ(days, expected);
}

TEST_F(NotificationManagerTest, TwoStartsOnOneDayLeaveOnlyTheThirtyOfTheLaterStart) {
    SetLocalNow(Local(2026, 6, 10, 8, 0));
    StartApp();
    // Removes the objects of the first start, as if the app had been closed. The notifications
    // scheduled in the SDK stay, so a later count of 30 instead of 60 shows that the second start
    // cleared them.
    for (auto* helper : engine::FindAll<NotificationHelper>()) engine::Object::DestroyNow(helper->Owner());
    for (auto* manager : engine::FindAll<NotificationManager>()) engine::Object::DestroyNow(manager->Owner());
    SetLocalNow(Local(2026, 6, 10, 17, 45));
    StartApp();
    auto times = FireTimes();
    ASSERT_EQ(times.size(), 30u);
    // Day 1 is due at 17 + 1 = 18:00. Day 30 has remainder 2 when divided by 4, so it is due at 17
    // - 1 = 16:00.
    EXPECT_EQ(times.front(), Local(2026, 6, 11, 18));
    EXPECT_EQ(times.back(), Local(2026, 7, 10, 16));
}

TEST_F(NotificationManagerTest, EveryReminderIsWordedByItsOwnDrawFromTheContents) {
    std::vector<int> picks;
    // Gives 2, 0, 1, 2, 0, 1 and so on. Neighbouring reminders get different texts, so one draw
    // reused for several days would fail the test.
    for (int i = 0; i < 30; ++i) picks.push_back((i * 7 + 2) % 3);
    auto random = std::make_shared<ScriptedRandom>(picks);
    // Has to be in place before StartApp, because the draws are made in the manager's Start.
    engine::Random::SetSource(random);
    SetLocalNow(Local(2026, 6, 10, 12, 0));
    StartApp();
    auto scheduled = sdk->Scheduled();
    ASSERT_EQ(scheduled.size(), 30u);
    ASSERT_EQ(random->draws.size(), 30u);
    // Draws are made day by day and due times rise with the days, so the i-th scheduled reminder
    // belongs to the i-th draw.
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(random->draws[i], std::make_pair(0, 3));
        const auto& n = scheduled[i].notification;
        EXPECT_EQ(n.title, contents[picks[i]]["Tittle"]);
        EXPECT_EQ(n.text, contents[picks[i]]["Des"]);
        EXPECT_EQ(scheduled[i].channelId, "channel_id");
        EXPECT_EQ(n.intentData, "");
        EXPECT_EQ(n.smallIcon, "");
        EXPECT_EQ(n.largeIcon, "");
        EXPECT_FALSE(n.repeatInterval);
    }
}

TEST_F(NotificationManagerTest, WithoutTextsEachReminderIsLoggedAndLostAndTheOldOnesAreStillCleared) {
    struct Case {
        const char* name;
        json data;
        std::string reason;
    };
    // The first case has an asset with an empty list; in the second, null leaves `_data` unset.
    // Each takes its own throw in SendReminder.
    const Case cases[] = {{"empty list", {{"asset", "NoTexts"}}, "the NotificationConfig has no contents"},
                          {"no asset", nullptr, "no NotificationConfig is set"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Logged().Clear();
        // Sending is static, so this works in the first round before any helper exists. The
        // notification must vanish although no new reminder replaces it.
        NotificationHelper::SendNotification("stale", "from an older start", engine::TimeSpan::FromDays(2));
        SetLocalNow(Local(2026, 6, 10, 12, 0));
        StartApp(c.data);
        EXPECT_TRUE(sdk->Scheduled().empty());
        auto errors = Logged().Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 30u);
        // Day 1 is 12 + 1 = 13:00 on 11 June, and day 30 below is 12 - 1 = 11:00 on 10 July.
        EXPECT_EQ(errors.front(), "NotificationManager lost the reminder of 2026-06-11T13:00:00.0000000: " + c.reason);
        EXPECT_EQ(errors.back(), "NotificationManager lost the reminder of 2026-07-10T11:00:00.0000000: " + c.reason);
        EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
        // Another second of frames must add no errors: a lost reminder is not tried again.
        Run(1);
        EXPECT_EQ(Logged().Count(LogLevel::Error), 30);
    }
}

TEST_F(NotificationManagerTest, ARefusedPermissionStillSchedulesTheThirtyButNoneShows) {
    for (auto status : {NotificationPermissionStatus::Allowed, NotificationPermissionStatus::Denied}) {
        SCOPED_TRACE(engine::NameOf(status));
        // Scripted before the start, since the manager's Start leads straight to the permission
        // request.
        sdk->ScriptPermission(status, engine::SdkDelay::Frames(3));
        SetLocalNow(Local(2026, 6, 10, 12, 0));
        StartApp();
        Run(0.5);
        EXPECT_EQ(sdk->Permission(), status);
        // Scheduling does not wait for the answer, so a refusal leaves the count at thirty.
        EXPECT_EQ(sdk->Scheduled().size(), 30u);
        // Exactly when the first reminder is due: 12 + 1 on the next day. The following frame
        // takes it off the schedule, whether or not it may be shown.
        SetLocalNow(Local(2026, 6, 11, 13, 0));
        Frame();
        EXPECT_EQ(sdk->Scheduled().size(), 29u);
        // The second round expects none, which also relies on its start having cleared the
        // notification shown in the first.
        EXPECT_EQ(sdk->Shown().size(), status == NotificationPermissionStatus::Allowed ? 1u : 0u);
        EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
    }
}

TEST_F(NotificationManagerTest, WithoutAHelperNothingIsScheduledAndOneErrorSaysWhy) {
    json scene = {{"objects", json::array({{{"name", "NotificationManager"},
                                            {"components", json::array({{{"type", "NotificationManager"},
                                                                         {"fields", {{"_data", {{"asset", "ReminderTexts"}}}}}}})}}})}};
    engine::Documents::LoadScene(scene, *engine::World::Get().ActiveScene(), "start");
    Frame();
    EXPECT_TRUE(sdk->Scheduled().empty());
    // One error and not thirty, because Start returns before its loop when there is no helper.
    EXPECT_EQ(Logged().Texts(LogLevel::Error),
              std::vector<std::string>{"NotificationManager found no NotificationHelper; no reminder is scheduled"});
}

class PackedNotificationsTest : public engine::EngineTest {
protected:
    // Empties the static build list and packed resources, so that nothing this fixture loaded
    // reaches a later test.
    void TearDown() override {
        engine::BuildList::Clear();
        engine::PackedResources::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(PackedNotificationsTest, TheManagersSceneSchedulesThirtyRemindersWordedFromThePackedTexts) {
    const std::string assets = std::string(RINGLET_SOURCE_DIR) + "/assets";
    ASSERT_EQ(engine::AssetFolder::Load(assets), 0);
    // The folder also holds the assets of the phone and the games, whose types this program
    // does not link; what counts here is the managers scene below.
    Logged().Clear();
    // The cast gives null when the asset is absent or of another type, and the assertion then
    // stops the test before `config` is used.
    auto* config = dynamic_cast<NotificationConfig*>(engine::World::Get().FindAsset("NotificationConfig"));
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->NotiContents().empty());
    // Holds titles and bodies as pairs, so a title combined with the body of another entry would
    // not be found.
    std::set<std::pair<std::string, std::string>> texts;
    for (const auto& c : config->NotiContents()) {
        EXPECT_FALSE(c.Tittle.empty());
        EXPECT_FALSE(c.Des.empty());
        texts.emplace(c.Tittle, c.Des);
    }

    std::ifstream file(assets + "/scenes/PersistentManagers.json");
    engine::Documents::LoadScene(json::parse(file), *engine::World::Get().ActiveScene(), "PersistentManagers");
    Frame();
    auto& sdk = dynamic_cast<engine::NotificationsStandIn&>(engine::NotificationsSdk::Current());
    auto scheduled = sdk.Scheduled();
    EXPECT_EQ(scheduled.size(), 30u);
    for (const auto& s : scheduled) EXPECT_TRUE(texts.count({s.notification.title, s.notification.text}));
    // The log was cleared after the assets were loaded, so this covers the lookup, the scene and
    // the start.
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
}

}  // namespace
