/*
 * Ties the serialized name `_notiContents` to the reminder list.
 */
#include "services/notifications/NotificationConfig.h"

RINGLET_DEFINE_TYPE(NotificationConfig, "NotificationConfig") {
    type.Field("_notiContents", &NotificationConfig::_notiContents);
}
