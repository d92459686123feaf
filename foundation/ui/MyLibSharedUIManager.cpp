/*
 * Keeps a table of pop-ups by name and opens them through the opener on the same object. Creation
 * fills the table from the listed assets, and opening an entry replaces it with the live instance,
 * so later openings reuse that one. A flag marks a pop-up as open: it is set on opening, cleared
 * by the close callback and checked before the next opening. Enabling the manager also ties its
 * canvas to a camera.
 */
#include "foundation/ui/MyLibSharedUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/object/Find.h"
#include "engine/ui/ICanvasCamera.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(SharedUIManager, "MyLib.SharedUIManager") {
    type.Field("_canvas", &SharedUIManager::_canvas)
        .Field("_layerName", &SharedUIManager::_layerName)
        .Field("_popups", &SharedUIManager::_popups)
        .Field("_isFindMainCam", &SharedUIManager::_isFindMainCam);
}

bool SharedUIManager::_notificationActive = false;

namespace {

// The notification flag is static and outlives any one manager, so a reset is registered during
// static initialisation to return it to false. The constant exists only to make that registration
// run.
[[maybe_unused]] const bool kResetRegistered =
    (engine::StaticReset::Register([] { SharedUIManager::NotificationActive(false); }), true);

// The engine has no main-camera notion of its own yet: the first camera that canvases can be
// drawn through stands for it.
engine::Component* MainCamera() {
    for (engine::Component* c : engine::FindAll<engine::Component>())
        if (dynamic_cast<engine::ui::ICanvasCamera*>(c)) return c;
    return nullptr;
}

}  // namespace

void SharedUIManager::OnCreate() {
    MonoSingleton<SharedUIManager>::OnCreate();
    // The base class may have destroyed this object during its own creation step, in which case no
    // table is built.
    if (IsDestroyed()) return;
    _sceneTransition = GetComponent<SceneTransition>();
    _popupOpener = GetComponent<PopupOpener>();
    _popupDict.clear();
    if (_popups.empty()) engine::Log::Warning("The shared user-interface manager has no pop-ups listed", this);
    for (const auto& asset : _popups) {
        if (!asset || !asset->Popup) {
            engine::Log::Warning("A pop-up entry of the shared user-interface manager has no pop-up; it is left out", this);
            continue;
        }
        // Inserting leaves an existing key alone, so with two entries for one name the first stays
        // and the second only brings a warning.
        if (!_popupDict.emplace(asset->Name(), asset->Popup).second)
            engine::Log::Warning("The pop-up name " + asset->Name() + " is listed more than once; its first pop-up is kept",
                                 this);
    }
}

void SharedUIManager::OnEnable() {
    MonoSingleton<SharedUIManager>::OnEnable();
    FindMainCam();
}

void SharedUIManager::FindMainCam() {
    if (!_isFindMainCam || !_canvas) return;
    // A canvas that already draws through a camera is left as it is, sorting layer included. If no
    // camera was found last time, the next enabling tries again.
    if (_canvas->GetMode() == engine::ui::CanvasMode::ScreenCamera && _canvas->ViewCamera()) return;
    _canvas->SetMode(engine::ui::CanvasMode::ScreenCamera);
    _canvas->SetViewCamera(MainCamera());
    _canvas->SetSortingLayerName(_layerName);
}

bool SharedUIManager::PopupActive() {
    SharedUIManager* manager = Instance();
    return manager && manager->_popupActive;
}

void SharedUIManager::PopupActive(bool value) {
    if (SharedUIManager* manager = Instance()) manager->_popupActive = value;
}

Popup* SharedUIManager::GetPopup(const std::string& name) const {
    auto it = _popupDict.find(name);
    return it == _popupDict.end() ? nullptr : it->second.Get();
}

Popup* SharedUIManager::OpenPopup(const std::string& name) {
    Popup* registered = GetPopup(name);
    if (!registered) {
        engine::Log::Warning("No pop-up named " + name + " is registered", this);
        return nullptr;
    }
    // Refused without a warning, since the name is valid. The flag is still untouched here, so
    // neither a refusal nor an unknown name can change it.
    if (_popupActive && !registered->IsOverride) return nullptr;
    if (!_popupOpener) {
        engine::Log::Warning("The shared user-interface manager has no pop-up opener", this);
        return nullptr;
    }
    // Set before the opener runs, so a show event that asks for another pop-up during the opening
    // already finds this one active.
    _popupActive = true;
    engine::Ref<SharedUIManager> self(this);
    Popup* opened = _popupOpener->OpenPopupObj(registered, {}, [self] {
        if (self) self->_popupActive = false;
    });
    // From here on the name leads to the instance instead of the template. The opener has marked
    // it as created, so the next opening reuses it.
    AddOrUpdatePopup(name, opened);
    return opened;
}

Popup* SharedUIManager::OpenNotificationPopup(const std::string&) { return nullptr; }

void SharedUIManager::LoadScene(const std::string& sceneName, float duration) {
    if (!_sceneTransition) {
        engine::Log::Warning("The shared user-interface manager has no scene transition", this);
        return;
    }
    _sceneTransition->PerformTransitionAnim(sceneName, duration);
}

void SharedUIManager::AddOrUpdatePopup(const std::string& name, Popup* popup) { _popupDict[name] = popup; }

}  // namespace MyLib
