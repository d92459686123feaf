#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/NotificationPermissionRequest.h"
#include "engine/sdk/NotificationsTypes.h"

namespace engine {

// The platform's local notifications as the app calls them.
class INotificationsSdk {
public:
    virtual ~INotificationsSdk() = default;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Every notification of the app: scheduled and shown.
    virtual void CancelAllNotifications() = 0;
    virtual std::shared_ptr<NotificationPermissionRequest> RequestPermission() = 0;
    // Answers the notification's id.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    // The intent data of the notification that opened the app, if one did.
    virtual std::optional<std::string> GetLastNotificationIntent() const = 0;
};

}  // namespace engine
