/*
 * Turns pointer, selection and enable events into one visual state and shows it as a tint, a
 * sprite or a trigger name. The event handlers store a flag and call RefreshState, which picks the
 * state by priority and passes it to Show. Selection itself belongs to the EventSystem: the code
 * asks it to select or deselect, and the local flag is raised only in OnSelect.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIHierarchy.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Selectable, "engine.ui.Selectable") {
    type.Field("m_Interactable", &Selectable::_interactable);
    type.Field("m_Transition", &Selectable::_transition);
    type.Field("m_Colors", &Selectable::_colors);
    type.Field("m_SpriteState", &Selectable::_spriteState);
    type.Field("m_AnimationTriggers", &Selectable::_animationTriggers);
    type.Field("m_TargetGraphic", &Selectable::_targetGraphic);
}

void Selectable::interactable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // A control that is switched off gives up the selection. The switch is stored first, so a
    // refresh during the deselection already sees the control as disabled.
    if (!value && EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    RefreshState();
}

bool Selectable::IsInteractable() const {
    // The object is tested before the hierarchy lookup that needs it; a control without one is not
    // interactable.
    return _interactable && gameObject() && !UIHierarchy::Inspect(gameObject()).lockingGroup;
}

void Selectable::transition(Transition t) {
    _transition = t;
    RefreshState();
}

void Selectable::colors(const ColorBlock& c) {
    _colors = c;
    RefreshState();
}

void Selectable::spriteState(const SpriteState& s) {
    _spriteState = s;
    RefreshState();
}

void Selectable::targetGraphic(Graphic* g) {
    _targetGraphic = g;
    RefreshState();
}

// Null when the target is unset or is some other kind of graphic; the sprite swap then does
// nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(_targetGraphic.Get()); }

void Selectable::RefreshState() {
    SelectionState s = SelectionState::Normal;
    // The first match wins. A control that is selected, hovered and held shows Pressed; on release
    // it shows Selected, and Highlighted only once it is deselected with the pointer still inside.
    if (!IsInteractable()) s = SelectionState::Disabled;
    else if (_pointerDown) s = SelectionState::Pressed;
    else if (_selected) s = SelectionState::Selected;
    else if (_pointerInside) s = SelectionState::Highlighted;
    Show(s);
}

void Selectable::Show(SelectionState state) {
    // Stored before the look is applied, so the current state is right even with no transition or
    // no target.
    _state = state;
    switch (_transition) {
        case Transition::None: break;
        case Transition::ColorTint: {
            Graphic* g = _targetGraphic.Get();
            if (!g) break;
            Color c = state == SelectionState::Disabled      ? _colors.disabledColor
                      : state == SelectionState::Pressed     ? _colors.pressedColor
                      : state == SelectionState::Selected    ? _colors.selectedColor
                      : state == SelectionState::Highlighted ? _colors.highlightedColor
                                                             : _colors.normalColor;
            // The zero duration applies the tint at once. The multiplier scales the state's colour
            // before it reaches the graphic.
            g->CrossFadeColor(c * _colors.colorMultiplier, 0, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            Image* img = image();
            if (!img) break;
            // The normal state has no sprite of its own: it passes null, which replaces the
            // override left by an earlier state.
            Sprite* s = state == SelectionState::Disabled      ? _spriteState.disabledSprite.Get()
                        : state == SelectionState::Pressed     ? _spriteState.pressedSprite.Get()
                        : state == SelectionState::Selected    ? _spriteState.selectedSprite.Get()
                        : state == SelectionState::Highlighted ? _spriteState.highlightedSprite.Get()
                                                               : nullptr;
            img->overrideSprite(s);
            break;
        }
        case Transition::Animation:
            // Only the name is recorded here. A refresh that ends in the same state writes the
            // same name again.
            _lastTrigger = state == SelectionState::Disabled      ? _animationTriggers.disabledTrigger
                           : state == SelectionState::Pressed     ? _animationTriggers.pressedTrigger
                           : state == SelectionState::Selected    ? _animationTriggers.selectedTrigger
                           : state == SelectionState::Highlighted ? _animationTriggers.highlightedTrigger
                                                                  : _animationTriggers.normalTrigger;
            break;
    }
}

void Selectable::Select() {
    // A request on an inactive or locked control is dropped silently.
    if (IsActive() && IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
    // Set even when the control is not interactable. RefreshState ranks Disabled first, so the
    // press shows only if the control becomes interactable while still held.
    _pointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The press flag stays, so a control held while the pointer slides off keeps showing Pressed
    // until the pointer is released.
    _pointerInside = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
    _selected = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _selected = false;
    RefreshState();
}

void Selectable::Awake() {
    // Falls back to a graphic on the same object, leaving a target that was already set alone.
    if (!_targetGraphic.WasSet()) _targetGraphic = GetComponent<Graphic>();
}

// The switch or a canvas group may have changed while the control was disabled, so the state is
// worked out afresh.
void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    // Cleared here so that a control disabled in the middle of a press does not come back pressed
    // or highlighted.
    _pointerDown = false;
    _pointerInside = false;
    if (_selected && EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    // Cleared after the deselection request, which tests this flag, and whether or not OnDeselect
    // was called.
    _selected = false;
    // Shown directly, since RefreshState could choose Disabled for a control whose switch is off.
    Show(SelectionState::Normal);
}

}  // namespace engine::ui
