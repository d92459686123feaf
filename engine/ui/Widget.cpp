/*
 * Turns pointer, selection and lock state into one visual state for a control. The event handlers
 * only set a flag and call RefreshState, which picks the state by priority and hands it to Show to
 * apply through the chosen transition. Selection itself belongs to PointerDispatcher; the flag
 * here follows its events.
 */
#include "engine/ui/Widget.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIHierarchy.h"

namespace engine::ui {

// Only the settings are listed; the pointer and selection flags are run-time state and stay out.
RINGLET_DEFINE_TYPE(Widget, "engine.ui.Widget") {
    type.Field("interactable", &Widget::_interactable);
    type.Field("transition", &Widget::_transition);
    type.Field("stateColors", &Widget::_colors);
    type.Field("stateSprites", &Widget::_spriteState);
    type.Field("stateTriggers", &Widget::_animationTriggers);
    type.Field("targetGraphic", &Widget::_targetGraphic);
}

void Widget::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // Clears the selection only if this widget holds it, so another's is not lost. Enabling again
    // does not bring it back.
    if (!value && PointerDispatcher::Selected() == Owner()) PointerDispatcher::SetSelected(nullptr);
    RefreshState();
}

// Walks up the tree on each call, so a group locked on any counted ancestor takes effect without
// being stored here.
bool Widget::IsInteractable() const {
    return _interactable && Owner() && !UIHierarchy::Inspect(Owner()).lockingGroup;
}

void Widget::SetTransition(Transition t) {
    _transition = t;
    RefreshState();
}

void Widget::SetStateColors(const StateColors& c) {
    _colors = c;
    RefreshState();
}

void Widget::SetStateSprites(const StateSprites& s) {
    _spriteState = s;
    RefreshState();
}

void Widget::SetTargetGraphic(Graphic* g) {
    _targetGraphic = g;
    RefreshState();
}

Image* Widget::GetImage() const { return dynamic_cast<Image*>(_targetGraphic.Get()); }

// The first match wins. A widget that is pressed, selected and under the pointer shows Pressed;
// after release it shows Selected, not Highlighted, until it is deselected.
void Widget::RefreshState() {
    WidgetState s = WidgetState::Normal;
    if (!IsInteractable()) s = WidgetState::Disabled;
    else if (_pointerDown) s = WidgetState::Pressed;
    else if (_selected) s = WidgetState::Selected;
    else if (_pointerInside) s = WidgetState::Highlighted;
    Show(s);
}

// Records the state even when the transition is None or there is no target to change.
void Widget::Show(WidgetState state) {
    _state = state;
    switch (_transition) {
        case Transition::None: break;
        case Transition::ColorTint: {
            Graphic* g = _targetGraphic.Get();
            if (!g) break;
            Color c = state == WidgetState::Disabled      ? _colors.disabledColor
                      : state == WidgetState::Pressed     ? _colors.pressedColor
                      : state == WidgetState::Selected    ? _colors.selectedColor
                      : state == WidgetState::Highlighted ? _colors.highlightedColor
                                                             : _colors.normalColor;
            g->FadeColorTo(c * _colors.colorMultiplier, 0, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            Image* img = GetImage();
            if (!img) break;
            // Normal has no sprite of its own: the null replaces the override left by the previous
            // state.
            Sprite* s = state == WidgetState::Disabled      ? _spriteState.disabledSprite.Get()
                        : state == WidgetState::Pressed     ? _spriteState.pressedSprite.Get()
                        : state == WidgetState::Selected    ? _spriteState.selectedSprite.Get()
                        : state == WidgetState::Highlighted ? _spriteState.highlightedSprite.Get()
                                                               : nullptr;
            img->SetOverrideSprite(s);
            break;
        }
        case Transition::Animation:
            // Only stores the trigger for the state; nothing is played here.
            _lastTrigger = state == WidgetState::Disabled      ? _animationTriggers.disabledTrigger
                           : state == WidgetState::Pressed     ? _animationTriggers.pressedTrigger
                           : state == WidgetState::Selected    ? _animationTriggers.selectedTrigger
                           : state == WidgetState::Highlighted ? _animationTriggers.highlightedTrigger
                                                                  : _animationTriggers.normalTrigger;
            break;
    }
}

void Widget::Select() {
    if (IsActive() && IsInteractable()) PointerDispatcher::SetSelected(Owner());
}

void Widget::OnPressed(PointerEvent&) {
    if (IsInteractable()) PointerDispatcher::SetSelected(Owner());
    // Set even on a locked widget, which still shows Disabled; if it is unlocked while held, the
    // next refresh shows Pressed.
    _pointerDown = true;
    RefreshState();
}

void Widget::OnReleased(PointerEvent&) {
    _pointerDown = false;
    RefreshState();
}

void Widget::OnEntered(PointerEvent&) {
    _pointerInside = true;
    RefreshState();
}

void Widget::OnExited(PointerEvent&) {
    _pointerInside = false;
    RefreshState();
}

void Widget::OnSelected(UiEvent&) {
    _selected = true;
    RefreshState();
}

void Widget::OnDeselected(UiEvent&) {
    _selected = false;
    RefreshState();
}

void Widget::OnCreate() {
    // Looks for a graphic on the same object only if no target was ever set, so a configured one
    // is kept.
    if (!_targetGraphic.WasSet()) _targetGraphic = GetComponent<Graphic>();
}

void Widget::OnEnable() { RefreshState(); }

// Forgets the pointer and gives up the selection, so that no stale flag colours the state when the
// widget is enabled again.
void Widget::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    if (_selected && PointerDispatcher::Selected() == Owner()) PointerDispatcher::SetSelected(nullptr);
    _selected = false;
    // Calls Show directly because RefreshState would pick Disabled for a locked widget; OnEnable
    // works out the real state again.
    Show(WidgetState::Normal);
}

}  // namespace engine::ui
