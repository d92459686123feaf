#include "engine/sdk/NotificationsStandIn.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/sdk/NotificationsSdk.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class NotificationsStandInTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestClock().SetLocalOffset(2 * 3600);  // local time 11:00 on 2026-06-01
        sdk = std::make_shared<NotificationsStandIn>();
        NotificationsSdk::Set(sdk);
        sdk->RegisterNotificationChannel(
            {"channel_id", "Default Channel", "Generic notifications", NotificationImportance::High});
    }
    // Leaves repeatInterval unset, so the result fires once unless the test adds an interval.
    static LocalNotification At(DateTime local, std::string title) {
        LocalNotification n;
        n.title = std::move(title);
        n.text = "text";
        n.fireTime = local;
        return n;
    }
    std::shared_ptr<NotificationsStandIn> sdk;
};

TEST_F(NotificationsStandInTest, ThePermissionRequestStaysPendingForItsFramesThenEndsAsScripted) {
    struct Case {
        NotificationPermissionStatus outcome;
        int frames;
    };
    for (auto c : {Case{NotificationPermissionStatus::Allowed, 2}, Case{NotificationPermissionStatus::Denied, 4}}) {
        sdk->ScriptPermission(c.outcome, SdkDelay::Frames(c.frames));
        auto request = sdk->RequestPermission();
        int polls = 0;
        // The cap on polls ends the loop if the request is never answered; the count check below
        // then fails, 100 against 2 or 4.
        while (request->Status() == NotificationPermissionStatus::RequestPending && polls < 100) {
            Frame();
            ++polls;
        }
        EXPECT_EQ(polls, c.frames);
        EXPECT_EQ(request->Status(), c.outcome);
        EXPECT_EQ(sdk->Permission(), c.outcome);
    }
}

TEST_F(NotificationsStandInTest, ScheduledNotificationsShowWhenTheLocalClockReachesThemAndCancelAllClearsBoth) {
    DateTime now = Clock::Get().LocalNow();
    ASSERT_EQ(now.Hour(), 11);
    auto repeat = At(now.AddHours(2), "repeating");
    repeat.repeatInterval = TimeSpan::FromDays(1);
    // Sent as tomorrow, soon, repeating, with fire times 11:00 the next day, 11:30 and 13:00, so
    // Scheduled() has to sort them. No permission was requested: the default settings already
    // allow showing.
    sdk->SendNotification(At(now.AddDays(1), "tomorrow"), "channel_id");
    sdk->SendNotification(At(now.AddMinutes(30), "soon"), "channel_id");
    sdk->SendNotification(repeat, "channel_id");
    auto scheduled = sdk->Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].notification.title, "soon");  // in fire-time order
    EXPECT_EQ(scheduled[2].notification.title, "tomorrow");

    // Ends at 11:29, one minute short of the 11:30 notification; the next two minutes pass it.
    Run(29 * 60, 60);
    EXPECT_TRUE(sdk->Shown().empty());
    Run(2 * 60, 60);
    ASSERT_EQ(sdk->Shown().size(), 1u);
    EXPECT_EQ(sdk->Shown()[0].notification.title, "soon");

    // From 11:31 to 14:31, beyond 13:00. The frame after it is needed because due times are
    // checked on frames.
    TestClock().Advance(3 * 3600);  // the local clock jumps past the repeating one
    Frame();
    EXPECT_EQ(sdk->Shown().size(), 2u);
    scheduled = sdk->Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.title, "tomorrow");
    EXPECT_EQ(scheduled[1].notification.title, "repeating");  // shown, and set again a day later
    EXPECT_EQ(scheduled[1].notification.fireTime, now.AddHours(2).AddDays(1));

    sdk->CancelAllNotifications();
    EXPECT_TRUE(sdk->Scheduled().empty());
    EXPECT_TRUE(sdk->Shown().empty());
}

TEST_F(NotificationsStandInTest, WithoutPermissionOrChannelANotificationIsDroppedAtItsTime) {
    sdk->ScriptPermission(NotificationPermissionStatus::Denied, SdkDelay::Frames(1));
    // The returned request is dropped at once, yet the frame still brings the Denied answer into
    // force for the two sends.
    sdk->RequestPermission();
    Frame();
    DateTime now = Clock::Get().LocalNow();
    sdk->SendNotification(At(now.AddMinutes(1), "denied"), "channel_id");
    sdk->SendNotification(At(now.AddMinutes(1), "no channel"), "other");
    Run(120, 30);
    EXPECT_TRUE(sdk->Shown().empty());
    EXPECT_TRUE(sdk->Scheduled().empty());
    // Both count as not shown at their fire time, while the channel note is written when the
    // second one is sent.
    EXPECT_EQ(sdk->CallLog().Count("NotificationNotShown"), 2);
    EXPECT_EQ(sdk->CallLog().Count("UnknownChannel"), 1);
}

TEST_F(NotificationsStandInTest, TheChannelAndTheOpeningIntentAreKept) {
    const auto& channel = sdk->Channels().at("channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.importance, NotificationImportance::High);
    EXPECT_FALSE(sdk->GetLastNotificationIntent());
    sdk->OpenFromNotification("");
    EXPECT_EQ(sdk->GetLastNotificationIntent(), "");
}

}  // namespace
}  // namespace engine
