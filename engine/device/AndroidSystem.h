#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/device/AndroidRuntime.h"
#include "engine/device/AndroidValue.h"

namespace engine {

struct AndroidToast {
    std::string text;
    int duration = 0;  // Toast.LENGTH_SHORT (0) or LENGTH_LONG (1)
};

// An intent as it was when started: action, MIME type, flags and extras by name.
struct AndroidIntent {
    std::string action;
    std::string type;
    int flags = 0;
    std::map<std::string, AndroidValue> extras;
    // For a chooser, the intent it wraps (Intent.EXTRA_INTENT); empty otherwise.
    std::vector<AndroidIntent> target;
    std::string Describe() const;
};

// What the native-ad overlay plug-in was told last.
struct AndroidNativeAdOverlayState {
    int instances = 0;
    bool setUp = false;
    int zoneHeight = 0;
    bool zoneVisible = false;
    bool shown = false;
    int loads = 0;
    std::string adUnit;
};

// The Android classes and plug-ins the app touches, built into the fake runtime, and what they
// did: the activity behind the player class's "currentActivity" (application context,
// "runOnUiThread", "startActivity", the "vibrator" service), Toast (only on the UI thread, as on
// the phone), java.lang.String, Intent with its chooser, java.io.File, the file provider's
// content addresses (made and granted by SharedFileAccess, which refuses a file outside the
// folders it covers), the vibrator, the native-ad overlay plug-in (which answers each load with an
// "AdLoaded" event through the message channel, unless told not to) and the flashlight plug-in.
// Reset with AndroidRuntime::Reset. Thread-safe.
class AndroidSystem {
public:
    static constexpr const char* kActivityClass = "org.ringlet.engine.EngineActivity";
    static constexpr const char* kNativeAdOverlayClass = "com.example.admoblibrary.NativeAdOverlay";
    static constexpr const char* kFlashlightClass = "com.brunhovel.mylibrary.FlashlightPlugin";
    static constexpr const char* kFileProviderClass = "android.support.v4.content.FileProvider";

    static AndroidObjectRef Activity();
    static std::vector<AndroidToast> ToastsShown();
    static std::vector<AndroidIntent> IntentsStarted();
    static AndroidIntent ReadIntent(const AndroidObjectRef& intent);
    static bool TorchOn();
    static int TorchToggles();
    static AndroidNativeAdOverlayState NativeAdOverlay();
    // Where and whether the overlay sends its "AdLoaded" events (default: on, to the object
    // "NativeBannerController", method "OnAdEvent").
    static void SetNativeAdEvents(bool autoLoaded, std::string targetObject = "NativeBannerController");

    // Fresh state, and the classes that act on it, for the runtime.
    static AndroidClassTable Install();
};

}  // namespace engine
