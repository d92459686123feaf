#pragma once
#include "engine/core/DateTime.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "services/notifications/NotificationConfig.h"

// Replaces, at every start, all pending notifications of the app with one reminder for each of
// the next 30 days, at an hour that swings around the hour of the start, worded at random from
// its NotificationConfig.
class NotificationManager : public engine::Script {
    RINGLET_TYPE(NotificationManager, engine::Script)
protected:
    void Start() override;

private:
    // A reminder that cannot be worded or scheduled is logged and lost alone.
    void SendReminder(engine::DateTime dueTime, engine::DateTime now);

    engine::Ref<NotificationConfig> _data;
};
