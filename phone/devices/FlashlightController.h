#pragma once
#include "engine/device/JavaObject.h"
#include "engine/loop/Routine.h"
#include "foundation/core/Singleton.h"

// The game scene's bridge to the flashlight plug-in: one static Java call switches the torch to
// the other state, so this component remembers what it switched and runs the blink that
// received messages and ringing calls show. The saved flash switch gates every turn-on, never a
// turn-off, so a torch that is on can always be put out.
class FlashlightController : public Singleton<FlashlightController> {
    RINGLET_TYPE(FlashlightController, Singleton<FlashlightController>)
public:
    static constexpr const char* kPluginClass = "com.brunhovel.mylibrary.FlashlightPlugin";
    static constexpr const char* kToggleMethod = "toggleFlashlight";
    static constexpr double kBlinkSeconds = 0.1;

    // Switches the torch; does nothing while it is off and the flash switch is off.
    void ToggleFlashlight();
    // Ends running blinks and puts the torch out if it is on.
    void StopFlashLight();
    // Starts one blink on this component.
    void ShowFlashLightMsg();
    // The blink: on, 0.1 s of game time, off. Callers start it on this component.
    engine::Routine IE_ShowFlashLightMsg();

    bool IsFlashLightOn() const { return _isFlashLightOn; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The saved flash switch; off when there is no save record to read it from.
    bool IsFlashAllowed();

    engine::JavaObject androidContext;
    engine::JavaObject androidJavaClass;
    bool _isFlashLightOn = false;
};
