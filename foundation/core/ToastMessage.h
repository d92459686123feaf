#pragma once
#include <optional>
#include <string>

#include "engine/device/AndroidValue.h"
#include "engine/device/JavaClass.h"
#include "engine/device/JavaObject.h"
#include "foundation/core/MonoSingleton.h"

// Android toasts. When it starts on Android the component takes the current activity and the
// application context through the bridge; a toast is then posted to the activity's UI thread.
// Each toast carries its own text, so toasts asked for in a row each show theirs.
class ToastMessage : public MonoSingleton<ToastMessage> {
    RINGLET_TYPE(ToastMessage, MonoSingleton<ToastMessage>)
public:
    // Off Android nothing happens. Before the component has started (and on a temporary instance)
    // there is no activity to post to: nothing is shown and a warning says so.
    static void ShowToastOnUiThread(const std::string& toastString);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Runs on the Android UI thread; touches nothing of the component, which the main thread may
    // destroy meanwhile.
    static void ShowToast(const std::string& componentText, const std::string& toastString,
                          const engine::AndroidObjectRef& context);

    std::string _toastString;
    std::string _input;
    engine::JavaObject _currentActivity;
    std::optional<engine::JavaClass> _playerClass;
    engine::JavaObject _context;
};
