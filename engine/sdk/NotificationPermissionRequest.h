#pragma once
#include "engine/sdk/NotificationsTypes.h"

namespace engine {

// A permission request in flight: the app polls its status each frame until it is no longer
// pending. The service that made it answers it.
class NotificationPermissionRequest {
public:
    NotificationPermissionStatus Status() const { return _status; }
    void Answer(NotificationPermissionStatus status) { _status = status; }

private:
    NotificationPermissionStatus _status = NotificationPermissionStatus::RequestPending;
};

}  // namespace engine
