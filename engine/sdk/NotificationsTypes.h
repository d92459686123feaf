/*
 * Holds the plain data of local notifications: the channel, the content, the scheduled entry that
 * joins content to a channel, and the permission states with their settings. The types carry no
 * behaviour and check nothing, so whoever fills them answers for their consistency.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

enum class NotificationImportance { None, Low, Default, High };
// These texts repeat what NameOf returns, so a new or renamed enumerator has to change in the
// enum, in this table and in that switch together.
template <>
struct EnumNames<NotificationImportance> {
    static constexpr EnumName<NotificationImportance> entries[] = {
        {NotificationImportance::None, "None"}, {NotificationImportance::Low, "Low"},
        {NotificationImportance::Default, "Default"}, {NotificationImportance::High, "High"}};
};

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
    // Without a value no interval was given, which stays distinct from an interval of zero.
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;
};

enum class NotificationPermissionStatus {
    RequestPending, Allowed, Denied, DeniedDontAskAgain, NotificationsBlockedForApp
};
template <>
struct EnumNames<NotificationPermissionStatus> {
    static constexpr EnumName<NotificationPermissionStatus> entries[] = {
        {NotificationPermissionStatus::RequestPending, "RequestPending"},
        {NotificationPermissionStatus::Allowed, "Allowed"},
        {NotificationPermissionStatus::Denied, "Denied"},
        {NotificationPermissionStatus::DeniedDontAskAgain, "DeniedDontAskAgain"},
        {NotificationPermissionStatus::NotificationsBlockedForApp, "NotificationsBlockedForApp"}};
};

struct ScheduledNotification {
    int id = 0;
    // Refers to a channel by its text id and not by pointer, so nothing in the type ensures that
    // such a channel exists.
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
