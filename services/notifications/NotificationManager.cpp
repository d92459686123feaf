/*
 * Schedules the reminders once, when the component starts, and needs a NotificationHelper to exist
 * by then. Start reads the clock a single time and gives each day's due time to SendReminder,
 * which draws a text and schedules it. A failure there is caught and logged, so the loop goes on
 * with the next day.
 */
#include "services/notifications/NotificationManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/notifications/NotificationHelper.h"

RINGLET_DEFINE_TYPE(NotificationManager, "NotificationManager") { type.Field("_data", &NotificationManager::_data); }

namespace {

constexpr int kReminderDays = 30;

// Hours around the start hour, by day: +1, -1, +2, -2, then again, so the reminders do not
// all come at the same hour.
int HourOffset(int day) {
    switch (day % 4) {
        case 1: return 1;
        case 2: return -1;
        case 3: return 2;
        default: return -2;
    }
}

// On the hour: a shift across midnight lands on the neighbouring calendar day.
engine::DateTime ReminderTime(engine::DateTime now, int day) {
    engine::DateTime shifted = now.AddDays(day).AddHours(HourOffset(day));
    // Drops minutes and seconds, which takes off less than an hour. Day 1 is 25 hours ahead before
    // the cut, so it stays more than 24 hours ahead.
    return engine::DateTime(shifted.Year(), shifted.Month(), shifted.Day(), shifted.Hour(), 0, 0,
                            engine::DateTimeKind::Local);
}

}  // namespace

void NotificationManager::Start() {
    NotificationHelper* helper = NotificationHelper::Instance();
    if (!helper) {
        engine::Log::Error("NotificationManager found no NotificationHelper; no reminder is scheduled", this);
        return;
    }
    // Must come before the loop, because clearing afterwards would remove the new reminders too.
    helper->Initialize(true);
    engine::DateTime now = engine::Clock::Get().LocalNow();
    for (int day = 1; day <= kReminderDays; ++day) SendReminder(ReminderTime(now, day), now);
}

void NotificationManager::SendReminder(engine::DateTime dueTime, engine::DateTime now) {
    try {
        if (!_data) throw std::runtime_error("no NotificationConfig is set");
        const auto& contents = _data->NotiContents();
        if (contents.empty()) throw std::runtime_error("the NotificationConfig has no contents");
        // The upper bound is the size itself: three texts ask for Range(0, 3). An index outside
        // the list would throw and be logged below.
        const NotiContent& content = contents.at(engine::Random::Range(0, static_cast<int>(contents.size())));
        NotificationHelper::SendNotification(content.Tittle, content.Des, dueTime - now, std::nullopt, std::nullopt,
                                             std::string());
    } catch (const std::exception& e) {
        engine::Log::Error("NotificationManager lost the reminder of " + dueTime.ToIsoString() + ": " + e.what(), this);
    }
}
