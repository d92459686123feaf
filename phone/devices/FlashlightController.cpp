/*
 * Switches the torch through a Java plugin, with _isFlashLightOn following the toggles sent rather
 * than a state read back. Start obtains the activity and the plugin class that ToggleFlashlight
 * uses, so it has to run first; blinking and stopping both go through that toggle.
 */
#include "phone/devices/FlashlightController.h"

#include "engine/core/Log.h"
#include "engine/device/JavaClass.h"
#include "foundation/core/Static.h"
#include "foundation/persistence/DataManager.h"

RINGLET_DEFINE_TYPE(FlashlightController, "FlashlightController") {}

void FlashlightController::Start() {
    Static::IsInGame = true;
    {
        engine::JavaClass player(engine::AndroidRuntime::kPlayerClass);
        androidContext = player.GetClassField<engine::JavaObject>("currentActivity");
    }
    androidJavaClass = engine::JavaClass(kPluginClass);
}

void FlashlightController::ToggleFlashlight() {
    // The saved switch is asked only when turning on, so a lit torch can still be put out after
    // the switch is cleared.
    if (!_isFlashLightOn && !IsFlashAllowed()) return;
    androidJavaClass.CallClassMethod(kToggleMethod, androidContext);
    _isFlashLightOn = !_isFlashLightOn;
}

void FlashlightController::StopFlashLight() {
    // Comes first, as the second toggle of a blink still waiting would light the torch again.
    StopAllRoutines();
    if (_isFlashLightOn) ToggleFlashlight();
}

void FlashlightController::ShowFlashLightMsg() {
    StartRoutine(IE_ShowFlashLightMsg());
}

engine::Routine FlashlightController::IE_ShowFlashLightMsg() {
    ToggleFlashlight();
    co_await engine::WaitGameSeconds(kBlinkSeconds);
    ToggleFlashlight();
}

// Leaving the scene or switching the object off ends a blink half way; the torch must not stay
// lit with nothing left to put it out.
void FlashlightController::OnDisable() {
    if (_isFlashLightOn) StopFlashLight();
}

void FlashlightController::OnDestroy() {
    androidJavaClass.Dispose();
    androidContext.Dispose();
    Singleton::OnDestroy();
}

bool FlashlightController::IsFlashAllowed() {
    if (DataManager* data = DataManager::I()) return data->SaveData().IsFlash;
    engine::Log::Warning(
        "FlashlightController: there is no save record to read the flash switch from", this);
    // With no save record the torch counts as not allowed.
    return false;
}
