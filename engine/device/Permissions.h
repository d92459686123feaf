#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// What the app wants told about one request; any of them may be left empty.
struct PermissionReplies {
    std::function<void(const std::string&)> PermissionGranted;
    std::function<void(const std::string&)> PermissionDenied;
    // When empty, a "don't ask again" answer goes to PermissionDenied.
    std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
};

enum class PermissionRequestStatus { NotRequested, RequestPending, Allowed, Denied, DeniedDontAskAgain };

class NotificationPermissionState;
namespace detail {
void SetNotificationStatus(NotificationPermissionState& request, PermissionRequestStatus status);
}

// The status object of a notification-permission request, polled by the app each frame.
class NotificationPermissionState {
public:
    PermissionRequestStatus Status() const { return _status; }

private:
    friend void detail::SetNotificationStatus(NotificationPermissionState&, PermissionRequestStatus);
    PermissionRequestStatus _status = PermissionRequestStatus::RequestPending;
};

// Android runtime permissions. Each request is answered as scripted for its permission (granted
// after one frame unless a test says otherwise): the answer is posted to the main thread
// (MainThread::Post) once the frame loop has called OnFrame() the scripted number of times, and
// runs at the next drain. A granted permission is then held; after "don't ask again" every later
// request is denied that way at once, as the phone does. Main thread.
class Permissions {
public:
    static constexpr const char* kCamera = "android.permission.CAMERA";
    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    static bool HasUserAuthorized(const std::string& permission);
    static void RequestUserPermission(const std::string& permission, PermissionReplies callbacks = {});
    // Notifications, as the notification service asks: the status leaves RequestPending when the
    // answer for kPostNotifications arrives.
    static std::shared_ptr<NotificationPermissionState> RequestNotificationPermission();

    // The answer to later requests of the permission, after delayFrames calls of OnFrame (0: at the
    // next drain).
    static void Script(const std::string& permission, PermissionAnswer answer, int delayFrames = 1);
    static void SetAuthorized(const std::string& permission, bool authorized);
    // Every request so far, in order.
    static std::vector<std::string> Requests();

    // Called by the frame loop once per frame.
    static void OnFrame();
    static void Reset();
};

}  // namespace engine
