#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Singleton.h"
#include "foundation/events/EventChannels.h"
#include "foundation/scenes/GameSceneSO.h"

// The start-up entry of the loading scene: it loads the managers scene, plays the staged loading
// texts while the networks start, lets the app-open ad show, asks for the birth year once (with a
// medium rectangle beside the pop-up), may show one interstitial, and then asks the scene loader
// for the game scene and unloads the start scene.
class MenuController : public Singleton<MenuController> {
    RINGLET_TYPE(MenuController, Singleton<MenuController>)
public:
    // Save-file store: true once the birth-year pop-up has been shown.
    static constexpr const char* kFirstTimeKey = "MenuController_FIRSTTIME";
    static constexpr const char* kInterstitialPlacement = "FirsLoad";

    // The remote switches of the user's group (organic or paid).
    bool IsEnableMrecLoading() const;
    bool IsEnableInterLoading() const;

    // The game scene through the scene-load channel, with the fade and no loading screen; then
    // the start scene (build index 0) unloads.
    void LoadToGame();
    // The pop-up's confirm.
    void ClosePopupSelectAge();
    // The pop-up's idle time-out: straight to the game scene, without texts or ads.
    void CloseSelectAgeAndShowAOA();

    engine::Routine IE_PreSelection();
    engine::Routine IE_PopupSelection();
    engine::Routine IE_AfterSelection();
    engine::Routine IE_AfterInterstitial();

protected:
    void Start() override;

private:
    void SetStatus(const char* text);
    void SetTitle(const char* text);
    void SetDescription(const char* text);
    // The first step of both tip sequences: the status, the tip title and text, a 3 s bar.
    void BeginTips(const char* status);
    // The bar from empty to full over `seconds`.
    void FillBar(float seconds);
    void ShowPopup();
    // Leaves the pop-up for the loading view, with the rectangle beside it hidden.
    void ClosePopup();

    engine::Ref<engine::ui::Text> _tmpTopBar;
    engine::Ref<engine::ui::Text> _tmpTitleLoading;
    engine::Ref<engine::ui::Text> _tmpDesLoading;
    engine::Ref<engine::ui::Image> _imgLoadingFill;
    engine::Ref<engine::SceneObject> _popupAgeSelect;
    engine::Ref<engine::SceneObject> _popupLoading;
    engine::Ref<GameSceneSO> _nextScene;
    engine::Ref<LoadEventChannelSO> _loadEventChannelSO;
    engine::Ref<GameSceneSO> _managersScene;

    engine::RoutineHandle _popupSequence;
};
