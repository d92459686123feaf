#include "services/notifications/NotificationHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/object/SceneObject.h"
#include "engine/sdk/NotificationsSdk.h"
#include "engine/sdk/NotificationsStandIn.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::NotificationPermissionStatus;
using engine::SdkDelay;
using engine::TimeSpan;

class NotificationHelperTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = std::make_shared<engine::NotificationsStandIn>();
        engine::NotificationsSdk::Set(sdk);
        helper = engine::SceneObject::Create("Notifications")->AddComponent<NotificationHelper>();
    }
    std::shared_ptr<engine::NotificationsStandIn> sdk;
    NotificationHelper* helper = nullptr;
};

// Destroying the later helper does not bring the first one back: only one reference is kept, so
// Instance() is null although `helper` is still alive.
TEST_F(NotificationHelperTest, TheHelperCreatedLastIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(NotificationHelper::Instance(), helper);
    auto* later = engine::SceneObject::Create("Later")->AddComponent<NotificationHelper>();
    EXPECT_EQ(NotificationHelper::Instance(), later);
    engine::Object::DestroyNow(later->Owner());
    EXPECT_EQ(NotificationHelper::Instance(), nullptr);
}

TEST_F(NotificationHelperTest, TheChannelIsRegisteredOnceWithItsNameDescriptionAndImportance) {
    helper->Initialize(true);
    // The cancel argument differs between the calls to show that it has no bearing on the
    // registration.
    helper->Initialize(false);
    helper->Initialize(true);
    EXPECT_EQ(sdk->CallLog().Count("RegisterNotificationChannel"), 1);
    ASSERT_EQ(sdk->Channels().size(), 1u);
    const auto& channel = sdk->Channels().at("channel_id");
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
}

TEST_F(NotificationHelperTest, InitializeClearsScheduledAndShownNotificationsOnlyWhenAsked) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        sdk->CancelAllNotifications();
        helper->Initialize(false);
        // The zero delay falls due during Run(0.5) and is shown, while the one an hour ahead stays
        // scheduled, so there is one of each kind to clear.
        NotificationHelper::SendNotification("now", "shown", TimeSpan::FromSeconds(0));
        NotificationHelper::SendNotification("later", "pending", TimeSpan::FromHours(1));
        Run(0.5);
        ASSERT_EQ(sdk->Shown().size(), 1u);

        helper->Initialize(cancel);
        EXPECT_EQ(sdk->Scheduled().size(), cancel ? 0u : 1u);
        EXPECT_EQ(sdk->Shown().size(), cancel ? 0u : 1u);
    }
}

TEST_F(NotificationHelperTest, EveryInitializeAsksForThePermissionAgain) {
    helper->Initialize(false);
    helper->Initialize(false);
    EXPECT_EQ(sdk->CallLog().Count("RequestPermission"), 2);
    // The newest request is still pending here; the answer comes in the frames that follow.
    EXPECT_FALSE(helper->IsPermissionGranted());
    Run(0.5);
    EXPECT_TRUE(helper->IsPermissionGranted());
}

TEST_F(NotificationHelperTest, TheRequestWaitsFrameByFrameThenHandsOnItsFinalStatusOnce) {
    struct Case {
        NotificationPermissionStatus status;
        int frames;
        bool granted;
    };
    for (auto c : {Case{NotificationPermissionStatus::Allowed, 3, true}, Case{NotificationPermissionStatus::Denied, 1, false},
                   Case{NotificationPermissionStatus::DeniedDontAskAgain, 5, false}}) {
        SCOPED_TRACE(engine::NameOf(c.status));
        sdk->ScriptPermission(c.status, SdkDelay::Frames(c.frames));
        std::vector<NotificationPermissionStatus> answers;
        helper->RequestPermision([&answers](NotificationPermissionStatus s) { answers.push_back(s); });
        // Runs one frame fewer than the scripted delay: two frames for a delay of 3, none for a
        // delay of 1. The callback must not have come yet.
        for (int i = 1; i < c.frames; ++i) Frame();
        EXPECT_TRUE(answers.empty());
        Run(0.5);
        // Run(0.5) carries on past the answer, so a list of exactly one status also shows that the
        // callback is not repeated.
        EXPECT_EQ(answers, std::vector<NotificationPermissionStatus>{c.status});
        EXPECT_EQ(helper->IsPermissionGranted(), c.granted);
    }
}

TEST_F(NotificationHelperTest, ANotificationIsScheduledOnTheAppChannelAtLocalNowPlusTheDelay) {
    // Five hours behind UTC, so a fire time worked out from UTC instead of local time would be
    // five hours off.
    TestClock().SetLocalOffset(-5 * 3600);
    const engine::DateTime now = engine::Clock::Get().LocalNow();
    struct Case {
        const char* name;
        std::optional<std::string> smallIcon, largeIcon, customData;
        std::optional<TimeSpan> repeat;
        // An empty wanted string stands for a field that the helper leaves unset or fills with an
        // empty value.
        std::string wantSmall, wantLarge, wantIntent;
    };
    const Case cases[] = {
        {"bare", {}, {}, {}, {}, "", "", ""},
        {"large icon alone is left out", {}, "large", {}, {}, "", "", ""},
        {"small icon brings both", "small", "large", {}, {}, "small", "large", ""},
        {"small icon alone", "small", {}, {}, {}, "small", "", ""},
        {"intent data and repeat", {}, {}, "open-thread", TimeSpan::FromDays(1), "", "", "open-thread"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves just this case's notification in the list, so scheduled[0] is the one under test.
        sdk->CancelAllNotifications();
        NotificationHelper::SendNotification("Title", "Body", TimeSpan::FromMinutes(90), c.smallIcon, c.largeIcon,
                                             c.customData, c.repeat);
        auto scheduled = sdk->Scheduled();
        ASSERT_EQ(scheduled.size(), 1u);
        const auto& n = scheduled[0].notification;
        EXPECT_EQ(scheduled[0].channelId, "channel_id");
        EXPECT_EQ(n.title, "Title");
        EXPECT_EQ(n.text, "Body");
        EXPECT_EQ(n.fireTime, now.AddMinutes(90));
        EXPECT_EQ(n.smallIcon, c.wantSmall);
        EXPECT_EQ(n.largeIcon, c.wantLarge);
        EXPECT_EQ(n.intentData, c.wantIntent);
        EXPECT_EQ(n.repeatInterval, c.repeat);
    }
}

TEST_F(NotificationHelperTest, TheOpeningNotificationsIntentDataIsHandedOn) {
    // Without an opening notification the result is nullopt, which callers can tell from empty
    // intent data.
    EXPECT_EQ(NotificationHelper::AppWasOpenFromNotification(), std::nullopt);
    sdk->OpenFromNotification("thread-7");
    EXPECT_EQ(NotificationHelper::AppWasOpenFromNotification(), "thread-7");
}

}  // namespace
