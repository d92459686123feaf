#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Button.h"

// Covers the screen while the device is offline, when remote configuration forbids offline
// play: a running video call ends and a running quiz level pauses; when the connection returns
// the cover goes by itself, the ad networks get another start, and the paused level resumes. It
// watches reachability every frame and is not one of the registry's panels.
class PanelNoInternet : public engine::Script {
    RINGLET_TYPE(PanelNoInternet, engine::Script)
public:
    // The system screen the OK button opens.
    static constexpr const char* kWifiSettingsAction = "android.settings.WIFI_SETTINGS";
    // The video-call screen, reached through the panel registry by its type name, with the
    // method its hang-up button calls.
    static constexpr const char* kVideoCallPanel = "PanelVideoCall";
    static constexpr const char* kHangUpMethod = "HangingUp_OnClick";

    bool IsShow() const { return _isShow; }
    void Show();
    void Hide();
    // Opens the system's Wi-Fi settings; the cover stays until the connection returns.
    void OpenWifiSettings();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    static bool IsReachable();
    static bool IsOfflinePlayForbidden();
    void EndVideoCall();

    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::ui::Button> _btnOk;
    bool _isShow = false;
};
