/*
 * Passes the app's notification work to whichever SDK is current. Each helper keeps a flag for the
 * channel it registered and its newest permission request. Initialize starts a routine that polls
 * that request once a frame and returns without waiting, so IsPermissionGranted can still be false
 * right after it. Scheduling and reading the opening intent are static and work without a helper.
 */
#include "services/notifications/NotificationHelper.h"

#include "engine/core/Clock.h"
#include "engine/core/StaticReset.h"
#include "engine/object/Ref.h"
#include "engine/sdk/NotificationsSdk.h"

RINGLET_DEFINE_TYPE(NotificationHelper, "NotificationHelper") {}

namespace {

engine::Ref<NotificationHelper>& Current() {
    static engine::Ref<NotificationHelper> current;
    // Runs on the first call only and registers a reset that empties the reference, so no helper
    // outlives a static reset here.
    static const bool reset = [] {
        engine::StaticReset::Register([] { Current() = nullptr; });
        return true;
    }();
    (void)reset;
    return current;
}

}  // namespace

NotificationHelper* NotificationHelper::Instance() { return Current().Get(); }

void NotificationHelper::OnCreate() { Current() = this; }

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    auto& sdk = engine::NotificationsSdk::Current();
    // The flag belongs to this helper, so a second helper registers the channel again.
    if (!initialized) {
        initialized = true;
        sdk.RegisterNotificationChannel(
            {channelID, "Default Channel", "Generic notifications", engine::NotificationImportance::High});
    }
    if (cancelPendingNotifications) sdk.CancelAllNotifications();
    RequestPermision({});
}

void NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                          engine::TimeSpan timeDelayFromNow,
                                          const std::optional<std::string>& smallIcon,
                                          const std::optional<std::string>& largeIcon,
                                          const std::optional<std::string>& customData,
                                          const std::optional<engine::TimeSpan>& repeatInterval) {
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.fireTime = engine::Clock::Get().LocalNow().Add(timeDelayFromNow);
    notification.repeatInterval = repeatInterval;
    // "large" without a small icon leaves both unset; "small" alone gives an empty large icon.
    if (smallIcon) {
        notification.smallIcon = *smallIcon;
        notification.largeIcon = largeIcon.value_or("");
    }
    if (customData) notification.intentData = *customData;
    engine::NotificationsSdk::Current().SendNotification(notification, channelID);
}

void NotificationHelper::RequestPermision(CompleteMethod completeMethod) {
    StartRoutine(AwaitPermission(std::move(completeMethod)));
}

// The request is held here as well as in `request`, so a newer request replacing the field
// does not change which one this routine waits for.
engine::Routine NotificationHelper::AwaitPermission(CompleteMethod completeMethod) {
    auto pending = engine::NotificationsSdk::Current().RequestPermission();
    request = pending;
    while (pending->Status() == engine::NotificationPermissionStatus::RequestPending) co_await engine::NextFrame();
    // Initialize passes an empty callback, which must not be called.
    if (completeMethod) completeMethod(pending->Status());
}

// False before the first request, and false again while a newer one is pending, even if an earlier
// one was allowed.
bool NotificationHelper::IsPermissionGranted() const {
    return request && request->Status() == engine::NotificationPermissionStatus::Allowed;
}

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() {
    return engine::NotificationsSdk::Current().GetLastNotificationIntent();
}
