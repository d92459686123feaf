#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/scenes/MyLibSceneTransition.h"
#include "foundation/ui/MyLibPopup.h"
#include "foundation/ui/MyLibPopupOpener.h"
#include "foundation/ui/PopupSO.h"

namespace MyLib {

// The in-house kit's shared manager: opens its registered pop-ups by name, one at a time unless
// a pop-up may override, keeps each opened pop-up to open it again, draws its canvas through
// the main camera and starts scene transitions.
class SharedUIManager : public MonoSingleton<SharedUIManager> {
    RINGLET_TYPE(SharedUIManager, MonoSingleton<SharedUIManager>)
public:
    static bool PopupActive();
    static void PopupActive(bool value);
    static bool NotificationActive() { return _notificationActive; }
    static void NotificationActive(bool value) { _notificationActive = value; }

    Popup* GetPopup(const std::string& name) const;
    // None for a name not registered (with a warning), or while another pop-up is open and
    // this one may not override.
    Popup* OpenPopup(const std::string& name);
    Popup* OpenNotificationPopup(const std::string& content);
    void LoadScene(const std::string& sceneName, float duration);
    void FindMainCam();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void AddOrUpdatePopup(const std::string& name, Popup* popup);

    engine::Ref<SceneTransition> _sceneTransition;
    engine::Ref<PopupOpener> _popupOpener;
    engine::Ref<engine::ui::Canvas> _canvas;
    std::string _layerName = "UI";
    std::vector<engine::Ref<PopupSO>> _popups;
    bool _popupActive = false;
    bool _isFindMainCam = true;
    std::map<std::string, engine::Ref<Popup>> _popupDict;
    static bool _notificationActive;
};

}  // namespace MyLib
