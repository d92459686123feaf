/*
 * Start fetches the activity and the application context through the Java bridge and OnDestroy
 * lets them go. In between, ShowToastOnUiThread posts a closure to the activity, and ShowToast
 * later runs from it on the UI thread.
 */
#include "foundation/core/ToastMessage.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidRuntime.h"
#include "engine/device/AppEnvironment.h"

RINGLET_DEFINE_TYPE(ToastMessage, "ToastMessage") {
    type.Field("_toastString", &ToastMessage::_toastString).Field("_input", &ToastMessage::_input);
}

namespace {
bool OnAndroid() { return engine::AppEnvironment::CurrentPlatform() == engine::Platform::Android; }
}  // namespace

void ToastMessage::Start() {
    Super::Start();
    if (!OnAndroid()) return;
    _playerClass.emplace(engine::AndroidRuntime::kPlayerClass);
    _currentActivity = _playerClass->GetClassField<engine::JavaObject>("currentActivity");
    _context = _currentActivity.Call<engine::JavaObject>("getApplicationContext");
}

void ToastMessage::OnDestroy() {
    // The Java objects are released in the reverse of the order in which Start took them; off
    // Android they were never filled.
    Super::OnDestroy();
    _context.Dispose();
    _currentActivity.Dispose();
    _playerClass.reset();
}

void ToastMessage::ShowToastOnUiThread(const std::string& toastString) {
    // This check comes before Instance(), which may create a temporary component when there is
    // none.
    if (!OnAndroid()) return;
    ToastMessage* self = Instance();
    if (!self) return;  // the app is quitting
    if (self->_currentActivity.IsNull()) {
        engine::Log::Warning("ToastMessage has no activity yet, it has not started; the toast is not shown.", self);
        return;
    }
    self->_toastString = toastString;
    engine::AndroidObjectRef context = self->_context.IsNull() ? engine::AndroidObjectRef() : self->_context.Instance();
    // Everything is captured by value and self is not, because the closure can run after the
    // component is gone. The copied text also keeps a later call, which overwrites _toastString,
    // from changing a toast that is still pending.
    self->_currentActivity.Call("runOnUiThread", [text = self->ToString(), toast = self->_toastString, context] {
        ShowToast(text, toast, context);
    });
}

void ToastMessage::ShowToast(const std::string& componentText, const std::string& toastString,
                             const engine::AndroidObjectRef& context) {
    engine::Log::Info(componentText + ": Running on UI thread");
    engine::JavaClass toastClass("android.widget.Toast");
    engine::JavaObject text("java.lang.String", toastString);
    auto toast = toastClass.CallClassMethod<engine::JavaObject>("makeText", context, text,
                                                                toastClass.GetClassField<int>("LENGTH_SHORT"));
    toast.Call("show");
}
