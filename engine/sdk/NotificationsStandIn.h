#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/INotificationsSdk.h"
#include "engine/sdk/SdkStandInBase.h"

namespace engine {

// Local notifications on Linux. Scheduled notifications are shown when the local clock reaches
// their fire time, if the permission is allowed and their channel exists (repeating ones are
// scheduled again); otherwise they are dropped at that moment, as the platform does. Create it
// with std::make_shared.
class NotificationsStandIn : public INotificationsSdk, public SdkStandInBase<NotificationsStandIn> {
public:
    explicit NotificationsStandIn(NotificationsSettings settings = {});

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void CancelAllNotifications() override;
    std::shared_ptr<NotificationPermissionRequest> RequestPermission() override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    std::optional<std::string> GetLastNotificationIntent() const override { return _openedWith; }

    // ---- Test controls ----
    // Later requests end with this status after the delay.
    void ScriptPermission(NotificationPermissionStatus status, SdkDelay delay = {});
    // The app was opened by a tap on a notification carrying this intent data.
    void OpenFromNotification(std::string intentData) { _openedWith = std::move(intentData); }

    // In fire-time order (equal times in the order they were sent).
    std::vector<ScheduledNotification> Scheduled() const;
    const std::vector<ScheduledNotification>& Shown() const { return _shown; }
    const std::map<std::string, NotificationChannel>& Channels() const { return _channels; }
    // The status the platform holds now: the last answered request's, or the settings' before any.
    NotificationPermissionStatus Permission() const { return _permission; }

private:
    void EnsureTicking();
    void FireDue();

    NotificationsSettings _settings;
    NotificationPermissionStatus _permission;
    std::map<std::string, NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _shown;
    std::optional<std::string> _openedWith;
    int _nextId = 1;
    bool _ticking = false;
};

}  // namespace engine
