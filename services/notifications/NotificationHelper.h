#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"
#include "engine/sdk/NotificationPermissionRequest.h"

// The app's side of the platform's local notifications: its one channel, the permission
// request and the scheduling of single notifications.
class NotificationHelper : public engine::Script {
    RINGLET_TYPE(NotificationHelper, engine::Script)
public:
    using CompleteMethod = std::function<void(engine::NotificationPermissionStatus)>;

    static constexpr const char* channelID = "channel_id";

    // The helper created last, or none once it is destroyed.
    static NotificationHelper* Instance();

    // Registers the channel the first time, optionally clears every notification of the app,
    // and asks for the permission again (the platform asks the user only where it must).
    void Initialize(bool cancelPendingNotifications);

    // Schedules one notification at local now + timeDelayFromNow on the app's channel. The icons
    // are set, both, only when smallIcon is given.
    static void SendNotification(const std::string& title, const std::string& text, engine::TimeSpan timeDelayFromNow,
                                 const std::optional<std::string>& smallIcon = std::nullopt,
                                 const std::optional<std::string>& largeIcon = std::nullopt,
                                 const std::optional<std::string>& customData = std::nullopt,
                                 const std::optional<engine::TimeSpan>& repeatInterval = std::nullopt);

    // Asks for the permission and calls completeMethod, if any, with the final status.
    void RequestPermision(CompleteMethod completeMethod);
    bool IsPermissionGranted() const;
    // The intent data of the notification that opened the app, if one did.
    static std::optional<std::string> AppWasOpenFromNotification();

protected:
    void OnCreate() override;

private:
    engine::Routine AwaitPermission(CompleteMethod completeMethod);

    bool initialized = false;
    std::shared_ptr<engine::NotificationPermissionRequest> request;
};
