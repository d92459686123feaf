#pragma once
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

enum class NotificationImportance { None, Low, Default, High };
const char* NameOf(NotificationImportance importance);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireTime;  // local date-time
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;
};

enum class NotificationPermissionStatus {
    RequestPending, Allowed, Denied, DeniedDontAskAgain, NotificationsBlockedForApp
};
const char* NameOf(NotificationPermissionStatus status);

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

// The stand-in's own configuration; the defaults are the host's: permission allowed shortly
// after it is asked.
struct NotificationsSettings {
    NotificationPermissionStatus permission = NotificationPermissionStatus::Allowed;
    SdkDelay permissionDelay = SdkDelay::Frames(2);
};

}  // namespace engine
