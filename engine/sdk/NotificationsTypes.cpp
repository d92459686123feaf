/*
 * Maps each notification importance and permission status to the spelling of its enumerator,
 * returned as a static string that the caller does not own.
 */
#include "engine/sdk/NotificationsTypes.h"

namespace engine {

const char* NameOf(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::None: return "None";
        case NotificationImportance::Low: return "Low";
        case NotificationImportance::Default: return "Default";
        case NotificationImportance::High: return "High";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. As the switch has
    // no default label, a compiler that checks enum switches can point out an enumerator added
    // without a name.
    return "?";
}

const char* NameOf(NotificationPermissionStatus status) {
    switch (status) {
        case NotificationPermissionStatus::RequestPending: return "RequestPending";
        case NotificationPermissionStatus::Allowed: return "Allowed";
        case NotificationPermissionStatus::Denied: return "Denied";
        case NotificationPermissionStatus::DeniedDontAskAgain: return "DeniedDontAskAgain";
        case NotificationPermissionStatus::NotificationsBlockedForApp: return "NotificationsBlockedForApp";
    }
    return "?";
}

}  // namespace engine
