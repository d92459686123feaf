/*
 * Turns taps on an answer card into events and shows the result, steered by three flags. The
 * active-action event opens an unsolved card; a tap selects it and raises the choose event, which
 * the card also listens to and which closes it again. The check event then marks a card only if it
 * was selected, and Init clears the selection for the next round. MoveView's animation is targeted
 * at the card, so quitting the game can kill it.
 */
#include "games/quiz/UIItemQuest.h"

#include <string>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/core/CustomDebug.h"
#include "phone/calls/CallScreenFeedback.h"

RINGLET_DEFINE_TYPE(UIItemQuest, "UIItemQuest") {
    type.Field("_view", &UIItemQuest::_view)
        .Field("_iconPass", &UIItemQuest::_iconPass)
        .Field("_iconFail", &UIItemQuest::_iconFail)
        .Field("_mask", &UIItemQuest::_mask)
        .Field("_imgIcon", &UIItemQuest::_imgIcon)
        .Field("_btnItem", &UIItemQuest::_btnItem)
        .Field("_onActiveAction", &UIItemQuest::_onActiveAction)
        .Field("_onGameQuit", &UIItemQuest::_onGameQuit)
        .Field("_onChooseAnswer", &UIItemQuest::_onChooseAnswer)
        .Field("_onCheckAnswer", &UIItemQuest::_onCheckAnswer)
        .Field("_onHideAnswer", &UIItemQuest::_onHideAnswer)
        .Field("_UIItemQuestSO", &UIItemQuest::_UIItemQuestSO);
    type.Method("MoveView", &UIItemQuest::MoveView);
}

namespace {
using VoidHandler = engine::Delegate<void()>;
using QuestHandler = engine::Delegate<void(UIItemQuestSO*)>;

// The check can arrive with no question, and a card may hold none; both are logged as an empty
// name.
std::string NameOf(const UIItemQuestSO* question) { return question ? question->GetName() : std::string(); }
}  // namespace

void UIItemQuest::InitInstance() {
    if (_btnItem) _btnItem->OnClick().AddListener(VoidHandler::Bind(this, &UIItemQuest::OnItemClick));
}

void UIItemQuest::OnDestroy() {
    if (_btnItem) _btnItem->OnClick().RemoveListener(VoidHandler::Bind(this, &UIItemQuest::OnItemClick));
}

void UIItemQuest::RegisterEvent() {
    if (_onActiveAction) _onActiveAction->OnEventRaised += VoidHandler::Bind(this, &UIItemQuest::OnActiveAction);
    if (_onGameQuit) _onGameQuit->OnEventRaised += VoidHandler::Bind(this, &UIItemQuest::OnGameQuit);
    // The card listens to the channel it raises itself, so a tap on one card closes every card
    // subscribed to the same channel.
    if (_onChooseAnswer) _onChooseAnswer->OnEventRaised += QuestHandler::Bind(this, &UIItemQuest::OnChooseAnswer);
    if (_onCheckAnswer) _onCheckAnswer->OnEventRaised += QuestHandler::Bind(this, &UIItemQuest::OnCheckAnswer);
    if (_onHideAnswer) _onHideAnswer->OnEventRaised += QuestHandler::Bind(this, &UIItemQuest::OnHideAnswer);
}

void UIItemQuest::UnRegisterEvent() {
    if (_onActiveAction) _onActiveAction->OnEventRaised -= VoidHandler::Bind(this, &UIItemQuest::OnActiveAction);
    if (_onGameQuit) _onGameQuit->OnEventRaised -= VoidHandler::Bind(this, &UIItemQuest::OnGameQuit);
    if (_onChooseAnswer) _onChooseAnswer->OnEventRaised -= QuestHandler::Bind(this, &UIItemQuest::OnChooseAnswer);
    if (_onCheckAnswer) _onCheckAnswer->OnEventRaised -= QuestHandler::Bind(this, &UIItemQuest::OnCheckAnswer);
    if (_onHideAnswer) _onHideAnswer->OnEventRaised -= QuestHandler::Bind(this, &UIItemQuest::OnHideAnswer);
}

// Resets the picture, marks and selection but leaves _isActive and the button's state alone; those
// change through the events. A null question clears the picture.
void UIItemQuest::Init(UIItemQuestSO* question, bool isSuccess) {
    _UIItemQuestSO = question;
    if (_imgIcon) _imgIcon->SetSprite(question ? question->SprIcon() : nullptr);
    _isSuccess = isSuccess;
    // A selection left over from an earlier round would get this card marked at the next check.
    _isSelected = false;
    SetShown(_iconPass, false);
    SetShown(_iconFail, false);
    SetShown(_mask, isSuccess);
}

void UIItemQuest::MoveView() {
    // Feeding the card its own question and solved state clears the marks and the selection and
    // changes nothing else about it.
    Init(_UIItemQuestSO.Get(), _isSuccess);
    engine::Transform* view = _view ? _view->GetTransform() : nullptr;
    engine::Transform* card = GetTransform();
    engine::Transform* row = card->Parent();
    if (!view || !row) return;
    // Only the view is moved. The card's own transform stays put and so still gives the place to
    // return to. The steps run one after another: 0.5 s out, 0.5 s of shaking and 0.25 s back,
    // 1.25 s in all.
    engine::Tween::Sequence()
        .Append(engine::Tween::Position(view, row->Position(), kMoveSeconds))
        .Append(engine::Tween::ShakePosition(view, kShakeSeconds, kShakeStrength, kShakeVibrato, 0, false, true))
        .Append(engine::Tween::Position(view, card->Position(), kMoveBackSeconds))
        .SetTarget(this);
}

void UIItemQuest::OnActiveAction() {
    // A solved card is never opened for an answer.
    if (_isSuccess) return;
    _isActive = true;
    SetButtonInteractable(true);
}

// The question is ignored on purpose: any choice ends the answering, whichever card it came from.
void UIItemQuest::OnChooseAnswer(UIItemQuestSO*) { _isActive = false; }

void UIItemQuest::OnCheckAnswer(UIItemQuestSO* current) {
    if (!_isSelected) return;
    // Questions are compared by identity, not by name. If the card holding A was tapped, a current
    // question A shows the pass icon and B the fail icon; no current question also counts as wrong
    // for a card that holds one.
    const bool right = _UIItemQuestSO.Get() == current;
    SetShown(_mask, true);
    SetShown(right ? _iconPass : _iconFail, true);
    CustomDebug::LogFormat(this, "CheckAnswer_{0}_{1}_{2}", NameOf(_UIItemQuestSO.Get()), NameOf(current), right);
}

void UIItemQuest::OnHideAnswer(UIItemQuestSO* question) {
    // The null test keeps a card without a question from matching an event that carries none.
    if (!question || question != _UIItemQuestSO.Get()) return;
    SetShown(_mask, true);
    // _isActive is not touched here; it is the button that stops taking taps, until the next
    // active-action event turns it on again for an unsolved card.
    SetButtonInteractable(false);
}

void UIItemQuest::OnGameQuit() { engine::Tween::Kill(this, true); }

void UIItemQuest::OnItemClick() {
    // Init can make a card solved without clearing _isActive, so both flags have to be tested.
    if (!_isActive || _isSuccess) return;
    CallScreenFeedback::Click();
    CallScreenFeedback::LogButton("ChooseAnswer");
    // Set before the event is raised, because a listener may run the check at once, and
    // OnCheckAnswer skips a card that is not selected.
    _isSelected = true;
    if (_onChooseAnswer) _onChooseAnswer->RaiseEvent(_UIItemQuestSO.Get());
}

void UIItemQuest::SetButtonInteractable(bool interactable) {
    if (_btnItem) _btnItem->SetInteractable(interactable);
}

void UIItemQuest::SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
