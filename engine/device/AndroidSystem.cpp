/*
 * Fakes the Android classes and plug-ins as tables of handlers, and keeps what they did in one
 * State behind one mutex. Install resets that state and then has the Add functions fill the table
 * it answers. Handlers read their arguments, keep per-object data in named fields of the Java
 * object, and record lasting effects such as toasts and started intents in State, where the
 * AndroidSystem getters read them back as copies. The mutex is not recursive, so code holding it
 * must not call a getter, Install or Locked.
 */
#include "engine/device/AndroidSystem.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaInstance.h"
#include "engine/device/AndroidUiThread.h"
#include "engine/device/AppEnvironment.h"
#include "engine/device/MessageChannel.h"
#include "engine/device/SharedFileAccess.h"

namespace engine {
namespace {

constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kActionChooser = "android.intent.action.CHOOSER";
constexpr const char* kExtraIntent = "android.intent.extra.INTENT";
constexpr const char* kExtraTitle = "android.intent.extra.TITLE";
// Extras share an object's field map with "action", "type" and "flags"; the prefix keeps an extra
// named "type" from overwriting the intent's own type.
constexpr const char* kExtraPrefix = "extra:";
constexpr const char* kExtraStream = "android.intent.extra.STREAM";
constexpr int kGrantReadAccess = 0x00000001;

struct State {
    std::mutex mutex;
    AndroidObjectRef activity, context, vibrator;
    std::vector<AndroidToast> toasts;
    std::vector<AndroidIntent> intents;
    bool torch = false;
    int toggles = 0;
    AndroidNativeAdOverlayState overlay;
    bool adAutoLoaded = true;
    std::string adTarget = "NativeBannerController";
};

State& S() {
    static State s;
    return s;
}

AndroidObjectRef New(const std::string& className) { return std::make_shared<JavaInstance>(className); }

// For the builder methods that answer the object itself.
AndroidValue Self(const AndroidCall& c) { return c.self; }

template <class F>
void Locked(F&& f) {
    std::lock_guard lock(S().mutex);
    f(S());
}

// An intent that grants read access lets the receiver open the one content address it carries.
void GrantReadAccess(const AndroidIntent& intent) {
    // Wrapped intents go first, before the flag check can return: a chooser built by createChooser
    // has flags 0 while the send intent inside it may carry 1.
    for (const AndroidIntent& inner : intent.target) GrantReadAccess(inner);
    if (!(intent.flags & kGrantReadAccess)) return;
    auto stream = intent.extras.find(kExtraStream);
    if (stream == intent.extras.end()) return;
    if (auto uri = std::get_if<AndroidObjectRef>(&stream->second); uri && *uri)
        if (auto address = (*uri)->Field("value"); std::holds_alternative<std::string>(address))
            SharedFileAccess::Grant(std::get<std::string>(address));
}

void AddActivity(AndroidClassTable& t) {
    auto& m = t[AndroidSystem::kActivityClass].methods;
    m["getApplicationContext"] = [](AndroidCall&) -> AndroidValue {
        std::lock_guard lock(S().mutex);
        return S().context;
    };
    m["getPackageName"] = [](AndroidCall&) -> AndroidValue { return AppEnvironment::Identifier(); };
    m["runOnUiThread"] = [](AndroidCall& c) -> AndroidValue {
        AndroidUiThread::Post(c.RunnableArg(0));
        return {};
    };
    m["startActivity"] = [](AndroidCall& c) -> AndroidValue {
        // The intent is read into a plain record here, so fields set on the Java object later do
        // not alter what was started.
        auto intent = AndroidSystem::ReadIntent(c.NonNullObjectArg(0));
        Log::Info("Android: startActivity " + intent.Describe());
        GrantReadAccess(intent);
        // The move empties intent, so the log line and the grant have to come before it.
        Locked([&](State& s) { s.intents.push_back(std::move(intent)); });
        return {};
    };
    m["getSystemService"] = [](AndroidCall& c) -> AndroidValue {
        // Any other service name answers an empty value, which the caller sees as a null object.
        if (c.StringArg(0) != "vibrator") return {};
        std::lock_guard lock(S().mutex);
        return S().vibrator;
    };
    // Also defines the class of the context object, so a call on that object finds a script. m
    // stays valid while t grows, because std::map does not move its elements.
    t["android.app.Application"].methods["getPackageName"] = m["getPackageName"];
    t[AndroidRuntime::kPlayerClass].statics["currentActivity"] = AndroidSystem::Activity();
}

void AddToast(AndroidClassTable& t) {
    auto& toast = t["android.widget.Toast"];
    toast.statics = {{"LENGTH_SHORT", 0}, {"LENGTH_LONG", 1}};
    toast.methods["makeText"] = [](AndroidCall& c) -> AndroidValue {
        // Checked before any argument is read, so a call from another thread raises this exception
        // even when its arguments are wrong too.
        if (!AndroidUiThread::IsUiThread())
            throw JavaException("java.lang.RuntimeException", "Can't toast on a thread that has not called Looper.prepare()");
        c.NonNullObjectArg(0);
        auto made = New("android.widget.Toast");
        // show reads these two fields back, so their names and types must match there.
        made->SetField("text", c.StringArg(1));
        made->SetField("duration", c.IntArg(2));
        return made;
    };
    toast.methods["show"] = [](AndroidCall& c) -> AndroidValue {
        AndroidToast shown{AndroidValueAs<std::string>(c.self->Field("text"), "Toast.show"),
                           AndroidValueAs<int>(c.self->Field("duration"), "Toast.show")};
        Log::Info("Android toast: " + shown.text);
        Locked([&](State& s) { s.toasts.push_back(std::move(shown)); });
        return {};
    };
}

void AddText(AndroidClassTable& t) {
    auto& m = t["java.lang.String"].methods;
    m[AndroidRuntime::kConstructor] = [](AndroidCall& c) -> AndroidValue {
        // new String() gives an empty text rather than an unset field, so toString and length work
        // on it.
        c.self->SetField("value", c.args.empty() ? std::string() : c.StringArg(0));
        return {};
    };
    m["toString"] = [](AndroidCall& c) -> AndroidValue { return c.self->Field("value"); };
    m["length"] = [](AndroidCall& c) -> AndroidValue {
        return static_cast<int>(AndroidValueAs<std::string>(c.self->Field("value"), "String.length").size());
    };
}

void AddIntent(AndroidClassTable& t) {
    auto& intent = t[kIntent];
    intent.statics = {
        {"ACTION_SEND", std::string("android.intent.action.SEND")},
        {"ACTION_VIEW", std::string("android.intent.action.VIEW")},
        {"ACTION_CHOOSER", std::string(kActionChooser)},
        {"EXTRA_STREAM", std::string(kExtraStream)},
        {"EXTRA_SUBJECT", std::string("android.intent.extra.SUBJECT")},
        {"EXTRA_TEXT", std::string("android.intent.extra.TEXT")},
        {"EXTRA_INTENT", std::string(kExtraIntent)},
        {"EXTRA_TITLE", std::string(kExtraTitle)},
        {"FLAG_GRANT_READ_URI_PERMISSION", kGrantReadAccess},
        {"FLAG_ACTIVITY_NEW_TASK", 0x10000000},
    };
    auto& m = intent.methods;
    m[AndroidRuntime::kConstructor] = [](AndroidCall& c) -> AndroidValue {
        if (!c.args.empty()) c.self->SetField("action", c.StringArg(0));
        return {};
    };
    m["setAction"] = [](AndroidCall& c) {
        c.self->SetField("action", c.StringArg(0));
        return Self(c);
    };
    m["getAction"] = [](AndroidCall& c) { return c.self->Field("action"); };
    m["setType"] = [](AndroidCall& c) {
        c.self->SetField("type", c.StringArg(0));
        return Self(c);
    };
    m["putExtra"] = [](AndroidCall& c) {
        // The value is stored as it came, whatever its type. The name
        // "android.intent.extra.SUBJECT" becomes the field "extra:android.intent.extra.SUBJECT".
        c.self->SetField(kExtraPrefix + c.StringArg(0), c.Arg(1));
        return Self(c);
    };
    m["addFlags"] = [](AndroidCall& c) {
        auto flags = c.self->Field("flags");
        // Flags add up, and an unset field counts as 0: adding 1 and then 0x10000000 gives
        // 0x10000001.
        c.self->SetField("flags", (std::holds_alternative<int>(flags) ? std::get<int>(flags) : 0) | c.IntArg(0));
        return Self(c);
    };
    m["createChooser"] = [](AndroidCall& c) -> AndroidValue {
        auto chooser = New(kIntent);
        chooser->SetField("action", std::string(kActionChooser));
        // The chooser holds a reference to the wrapped intent, not a copy; its fields are read
        // when startActivity calls ReadIntent.
        chooser->SetField(std::string(kExtraPrefix) + kExtraIntent, c.NonNullObjectArg(0));
        chooser->SetField(std::string(kExtraPrefix) + kExtraTitle, c.StringArg(1));
        return chooser;
    };
}

void AddFiles(AndroidClassTable& t) {
    auto& file = t["java.io.File"].methods;
    file[AndroidRuntime::kConstructor] = [](AndroidCall& c) -> AndroidValue {
        c.self->SetField("path", c.StringArg(0));
        return {};
    };
    file["getPath"] = file["getAbsolutePath"] = [](AndroidCall& c) { return c.self->Field("path"); };
    file["getName"] = [](AndroidCall& c) -> AndroidValue {
        auto path = AndroidValueAs<std::string>(c.self->Field("path"), "File.getName");
        // For "/data/app/shot.png" the last slash is at 9 and the name starts at 10. Without a
        // slash, npos + 1 wraps to 0 and the whole path is the name.
        return path.substr(path.find_last_of('/') + 1);
    };
    t[AndroidSystem::kFileProviderClass].methods["getUriForFile"] = [](AndroidCall& c) -> AndroidValue {
        c.NonNullObjectArg(0);
        auto authority = c.StringArg(1);
        auto path = AndroidValueAs<std::string>(c.NonNullObjectArg(2)->Field("path"), "getUriForFile");
        std::string address;
        try {
            address = SharedFileAccess::AddressFor(authority, path);
        } catch (const std::invalid_argument& e) {
            // AddressFor reports a refused file or authority with std::invalid_argument; it is
            // turned into a Java exception here, and no Uri is made.
            throw JavaException("java.lang.IllegalArgumentException", e.what());
        }
        auto uri = New("android.net.Uri");
        uri->SetField("value", address);
        return uri;
    };
    t["android.net.Uri"].methods["toString"] = [](AndroidCall& c) { return c.self->Field("value"); };
}

void AddVibrator(AndroidClassTable& t) {
    auto& m = t["android.os.Vibrator"].methods;
    // vibrate(milliseconds) and vibrate(pattern, repeat); the call log is what they leave.
    m["vibrate"] = [](AndroidCall& c) -> AndroidValue {
        // Two arguments mean the pattern form: the repeat index is read as an int and the pattern
        // is taken as it comes. Otherwise the one argument is a length in milliseconds.
        if (c.args.size() == 2) {
            c.Arg(0);
            c.IntArg(1);
        } else {
            c.LongArg(0);
        }
        return {};
    };
    m["cancel"] = [](AndroidCall&) -> AndroidValue { return {}; };
    m["hasVibrator"] = [](AndroidCall&) -> AndroidValue { return true; };
}

void AddPlugins(AndroidClassTable& t) {
    auto& overlay = t[AndroidSystem::kNativeAdOverlayClass].methods;
    overlay[AndroidRuntime::kConstructor] = [](AndroidCall& c) -> AndroidValue {
        if (!c.args.empty()) throw JavaException("java.lang.NoSuchMethodError", "NativeAdOverlay has only new()");
        Locked([](State& s) { ++s.overlay.instances; });
        return {};
    };
    // Wraps a state change into a handler: it requires the activity argument first, then runs
    // change with the lock held. change must therefore not lock again; if its argument reader
    // throws, the guard lets go and the state stays as it was.
    auto onActivity = [](auto change) {
        return [change](AndroidCall& c) -> AndroidValue {
            c.NonNullObjectArg(0);
            std::lock_guard lock(S().mutex);
            change(c, S());
            return {};
        };
    };
    overlay["setupLayout"] = onActivity([](AndroidCall&, State& s) { s.overlay.setUp = true; });
    overlay["setZone"] = onActivity([](AndroidCall& c, State& s) { s.overlay.zoneHeight = c.IntArg(1); });
    overlay["setZoneView"] = onActivity([](AndroidCall& c, State& s) { s.overlay.zoneVisible = c.BoolArg(1); });
    overlay["showNativeAd"] = onActivity([](AndroidCall&, State& s) { s.overlay.shown = true; });
    overlay["hideNativeAd"] = onActivity([](AndroidCall&, State& s) { s.overlay.shown = false; });
    overlay["loadNativeAd"] = [](AndroidCall& c) -> AndroidValue {
        c.NonNullObjectArg(0);
        auto unit = c.StringArg(1);
        // Copied out under the lock so that Send runs after it is released. It stays empty when
        // events are off, and then nothing is sent.
        std::string target;
        Locked([&](State& s) {
            ++s.overlay.loads;
            s.overlay.adUnit = unit;
            if (s.adAutoLoaded) target = s.adTarget;
        });
        if (!target.empty()) MessageChannel::Send(target, "OnAdEvent", R"({"eventName":"AdLoaded"})");
        return {};
    };

    t[AndroidSystem::kFlashlightClass].methods["toggleFlashlight"] = [](AndroidCall& c) -> AndroidValue {
        c.NonNullObjectArg(0);
        Locked([](State& s) {
            s.torch = !s.torch;
            ++s.toggles;
        });
        return {};
    };
}

}  // namespace

std::string AndroidIntent::Describe() const {
    std::string out = action.empty() ? "(no action)" : action;
    if (!type.empty()) out += " type=" + type;
    if (flags) out += " flags=" + std::to_string(flags);
    // The wrapped intent is printed as a nested " of {...}" part, so its entry among the extras is
    // left out. A chooser around a send intent reads "android.intent.action.CHOOSER ... of
    // {android.intent.action.SEND type=image/png flags=1 ...}".
    for (const auto& [name, value] : extras)
        if (name != kExtraIntent) out += " " + name + "=" + DescribeAndroidValue(value);
    for (const auto& inner : target) out += " of {" + inner.Describe() + "}";
    return out;
}

AndroidObjectRef AndroidSystem::Activity() {
    std::lock_guard lock(S().mutex);
    return S().activity;
}

std::vector<AndroidToast> AndroidSystem::ToastsShown() {
    std::lock_guard lock(S().mutex);
    return S().toasts;
}

std::vector<AndroidIntent> AndroidSystem::IntentsStarted() {
    std::lock_guard lock(S().mutex);
    return S().intents;
}

AndroidIntent AndroidSystem::ReadIntent(const AndroidObjectRef& object) {
    AndroidIntent intent;
    const std::string prefix = kExtraPrefix;
    for (const auto& [name, value] : object->Fields()) {
        // Unset fields keep AndroidIntent's defaults, and names outside these three and the prefix
        // are skipped. "extra:android.intent.extra.TEXT" loses its first 6 characters and becomes
        // the extra "android.intent.extra.TEXT".
        if (name == "action") intent.action = AndroidValueAs<std::string>(value, "Intent");
        else if (name == "type") intent.type = AndroidValueAs<std::string>(value, "Intent");
        else if (name == "flags") intent.flags = AndroidValueAs<int>(value, "Intent");
        else if (name.rfind(prefix, 0) == 0) intent.extras[name.substr(prefix.size())] = value;
    }
    // The wrapped intent is read in turn and placed in target, which so holds one entry at most;
    // the raw reference stays in extras as well.
    if (auto inner = intent.extras.find(kExtraIntent); inner != intent.extras.end())
        if (auto ref = std::get_if<AndroidObjectRef>(&inner->second); ref && *ref) intent.target.push_back(ReadIntent(*ref));
    return intent;
}

bool AndroidSystem::TorchOn() {
    std::lock_guard lock(S().mutex);
    return S().torch;
}

int AndroidSystem::TorchToggles() {
    std::lock_guard lock(S().mutex);
    return S().toggles;
}

AndroidNativeAdOverlayState AndroidSystem::NativeAdOverlay() {
    std::lock_guard lock(S().mutex);
    return S().overlay;
}

void AndroidSystem::SetNativeAdEvents(bool autoLoaded, std::string targetObject) {
    std::lock_guard lock(S().mutex);
    S().adAutoLoaded = autoLoaded;
    // Omitting targetObject puts the default name back, even over one set earlier.
    S().adTarget = std::move(targetObject);
}

AndroidClassTable AndroidSystem::Install() {
    {
        // This block ends the lock before AddActivity runs, whose call to Activity() takes the
        // same mutex and would otherwise deadlock.
        auto& s = S();
        std::lock_guard lock(s.mutex);
        s.activity = New(kActivityClass);
        s.context = New("android.app.Application");
        s.vibrator = New("android.os.Vibrator");
        s.toasts.clear();
        s.intents.clear();
        s.torch = false;
        s.toggles = 0;
        s.overlay = {};
        s.adAutoLoaded = true;
        s.adTarget = "NativeBannerController";
    }
    AndroidClassTable t;
    AddActivity(t);
    AddToast(t);
    AddText(t);
    AddIntent(t);
    AddFiles(t);
    AddVibrator(t);
    AddPlugins(t);
    return t;
}

}  // namespace engine
