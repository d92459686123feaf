#pragma once
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/MyBehaviour.h"
#include "foundation/events/EventChannels.h"
#include "games/quiz/UIItemQuestSO.h"
#include "games/quiz/UIItemQuestSOEventChannelSO.h"

// One answer card of the quiz screen: the picture of one of the level's questions. While the
// answer stage runs an unsolved card takes a tap, which answers with its question; the check
// that follows marks the tapped card right or wrong.
class UIItemQuest : public MyBehaviour {
    RINGLET_TYPE(UIItemQuest, MyBehaviour)
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 20;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kMoveBackSeconds = 0.25f;

    // The card takes the question: its picture, its solved state; marks hidden, the mask shown
    // exactly when it is solved.
    void Init(UIItemQuestSO* question, bool isSuccess);
    // The card sets itself up again, flies to its row's place, shakes there and flies back.
    void MoveView();

    UIItemQuestSO* Quest() const { return _UIItemQuestSO.Get(); }
    bool IsSelected() const { return _isSelected; }
    bool IsSuccess() const { return _isSuccess; }
    bool IsActive() const { return _isActive; }

protected:
    void InitInstance() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnDestroy() override;

private:
    void OnActiveAction();
    void OnChooseAnswer(UIItemQuestSO* question);
    void OnCheckAnswer(UIItemQuestSO* current);
    void OnHideAnswer(UIItemQuestSO* question);
    void OnGameQuit();
    void OnItemClick();
    void SetButtonInteractable(bool interactable);
    static void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown);

    engine::Ref<engine::SceneObject> _view;
    engine::Ref<engine::SceneObject> _iconPass;
    engine::Ref<engine::SceneObject> _iconFail;
    engine::Ref<engine::SceneObject> _mask;
    engine::Ref<engine::ui::Image> _imgIcon;
    engine::Ref<engine::ui::Button> _btnItem;
    engine::Ref<VoidEventChannelSO> _onActiveAction;
    engine::Ref<VoidEventChannelSO> _onGameQuit;
    engine::Ref<UIItemQuestSOEventChannelSO> _onChooseAnswer;
    engine::Ref<UIItemQuestSOEventChannelSO> _onCheckAnswer;
    engine::Ref<UIItemQuestSOEventChannelSO> _onHideAnswer;
    engine::Ref<UIItemQuestSO> _UIItemQuestSO;
    bool _isSelected = false;
    bool _isSuccess = false;
    bool _isActive = false;
};
