#pragma once
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/PanelBase.h"
#include "phone/calls/UICallInGame.h"
#include "phone/calls/UISelectCall.h"

// A character's video call held while a game is played: first the caller list, then the call in
// a small window in the top-left corner, which grows to full screen with suggested games once
// the game is over. Its back button leaves for the home screen and the game menu.
class PanelPlayGame : public PanelBase {
    RINGLET_TYPE(PanelPlayGame, PanelBase)
public:
    static constexpr float kContentFadeSeconds = 0.3f;

    void Show(Callback callBack = {}) override;
    void ShowSelectCall();
    void Setup();
    void ShowCallInGame(CharacterInfoSO* character);
    void Back_OnClick();
    void FinishGame();
    void PlaySuggestGame();

    UISelectCall* SelectCall() const { return uISelectCall.Get(); }
    UICallInGame* CallInGame() const { return uICallInGame.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // (scene)
    engine::Ref<engine::SceneObject> fadeObject;
    engine::Ref<engine::ui::CanvasGroup> contentCG;
    engine::Ref<UISelectCall> uISelectCall;
    engine::Ref<UICallInGame> uICallInGame;
};
