/*
 * Simulates local notifications by holding sent ones in a list and testing them against the local
 * clock once a frame. SendNotification() starts the tick, each tick passes the list through
 * FireDue(), and the tick renews itself until nothing is scheduled. What happens to a due
 * notification depends on the permission and channels at that moment, not when it was sent.
 */
#include "engine/sdk/NotificationsStandIn.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {

NotificationsStandIn::NotificationsStandIn(NotificationsSettings settings)
    : SdkStandInBase("Notifications"), _settings(settings), _permission(settings.permission) {}

void NotificationsStandIn::RegisterNotificationChannel(const NotificationChannel& channel) {
    _log->Call("RegisterNotificationChannel",
               {channel.id, channel.name, channel.description, NameOf(channel.importance)});
    _channels[channel.id] = channel;
}

void NotificationsStandIn::CancelAllNotifications() {
    _log->Call("CancelAllNotifications");
    _scheduled.clear();
    _shown.clear();
}

std::shared_ptr<NotificationPermissionRequest> NotificationsStandIn::RequestPermission() {
    _log->Call("RequestPermission");
    auto request = std::make_shared<NotificationPermissionRequest>();
    // Taken now, so a ScriptPermission() call made while this request is pending affects later
    // requests only. The request is held weakly: if the app drops it, the permission still
    // changes.
    NotificationPermissionStatus outcome = _settings.permission;
    std::weak_ptr<NotificationPermissionRequest> weak = request;
    Later(_settings.permissionDelay, [weak, outcome](NotificationsStandIn& self) {
        self._permission = outcome;
        self._log->Callback("PermissionAnswered", {NameOf(outcome)});
        if (auto r = weak.lock()) r->Answer(outcome);
    });
    return request;
}

void NotificationsStandIn::ScriptPermission(NotificationPermissionStatus status, SdkDelay delay) {
    _settings.permission = status;
    _settings.permissionDelay = delay;
}

int NotificationsStandIn::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    int id = _nextId++;
    _log->Call("SendNotification", {std::to_string(id), channelId, notification.title, notification.text,
                                    notification.fireTime.ToIsoString()});
    // Noted but still scheduled, since the channel may be registered before the fire time.
    if (!_channels.count(channelId)) _log->Note("UnknownChannel", {channelId});
    _scheduled.push_back({id, channelId, notification});
    EnsureTicking();
    return id;
}

std::vector<ScheduledNotification> NotificationsStandIn::Scheduled() const {
    auto list = _scheduled;
    std::stable_sort(list.begin(), list.end(), [](const ScheduledNotification& a, const ScheduledNotification& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return list;
}

// The local clock may jump (a test sets it), so due times are checked every frame rather than
// timed in advance.
void NotificationsStandIn::EnsureTicking() {
    if (_ticking) return;
    _ticking = true;
    Later({}, [](NotificationsStandIn& self) {
        // Must be cleared before EnsureTicking() below, whose guard would otherwise return and
        // stop the checks.
        self._ticking = false;
        self.FireDue();
        if (!self._scheduled.empty()) self.EnsureTicking();
    });
}

void NotificationsStandIn::FireDue() {
    DateTime now = Clock::Get().LocalNow();
    std::vector<ScheduledNotification> keep;
    for (auto& n : _scheduled) {
        if (n.notification.fireTime.Ticks() > now.Ticks()) {
            keep.push_back(n);
            continue;
        }
        bool shows = _permission == NotificationPermissionStatus::Allowed && _channels.count(n.channelId);
        if (shows) {
            _shown.push_back(n);
            _log->Callback("NotificationShown", {std::to_string(n.id), n.notification.title});
        } else {
            _log->Note("NotificationNotShown", {std::to_string(n.id), NameOf(_permission)});
        }
        // Reached whether or not this one was shown. Missed repeats are not made up: a daily one
        // due at 13:00 and first checked three days later at 14:00 fires once and moves to 13:00
        // the next day. A zero or negative interval would keep the loop below from ending.
        if (n.notification.repeatInterval && n.notification.repeatInterval->ticks > 0) {
            ScheduledNotification next = n;
            while (next.notification.fireTime.Ticks() <= now.Ticks())
                next.notification.fireTime = next.notification.fireTime.Add(*n.notification.repeatInterval);
            keep.push_back(next);
        }
    }
    _scheduled = std::move(keep);
}

}  // namespace engine
