/*
 * Sends vibrate and cancel calls to the Android vibrator service through Java objects that are
 * fetched on first use and then held. The vibrate forms read the stored switch first, so with it
 * off they do not touch the bridge. A registered static reset drops the held objects.
 */
#include "foundation/audio/MyLibVibration.h"

#include "engine/core/StaticReset.h"
#include "engine/device/JavaClass.h"
#include "foundation/persistence/PrefManager.h"

namespace MyLib {
namespace {

struct Bridge {
    engine::JavaObject activity;
    engine::JavaObject vibrator;
    bool ready = false;
    Bridge() {
        // Clearing ready together with the objects makes the next use fetch both anew instead of
        // calling through a disposed one.
        engine::StaticReset::Register([this] {
            vibrator.Dispose();
            activity.Dispose();
            ready = false;
        });
    }
};

Bridge& B() {
    static Bridge b;
    return b;
}

engine::JavaObject& Vibrator() {
    Bridge& b = B();
    if (!b.ready) {
        engine::JavaClass player(engine::AndroidRuntime::kPlayerClass);
        b.activity = player.GetClassField<engine::JavaObject>("currentActivity");
        b.vibrator = b.activity.Call<engine::JavaObject>("getSystemService", "vibrator");
        b.ready = true;
    }
    return b.vibrator;
}

}  // namespace

bool Vibration::IsVibrateEnable() { return PrefManager::GetBool(kPreference, true); }
void Vibration::IsVibrateEnable(bool enable) { PrefManager::SetBool(kPreference, enable); }

void Vibration::Vibrate() { Vibrate(kDefaultMilliseconds); }

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (IsVibrateEnable()) Vibrator().Call("vibrate", milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (IsVibrateEnable()) Vibrator().Call("vibrate", pattern, repeat);
}

// Not gated by the switch, so a buzz begun before it was turned off can still be cancelled.
void Vibration::Cancel() { Vibrator().Call("cancel"); }

}  // namespace MyLib
