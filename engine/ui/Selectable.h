#pragma once
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image;

enum class Transition { None, ColorTint, SpriteSwap, Animation };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls: an interactable switch, the look of each state (colour tint on the
// target graphic's renderer, sprite swap on the target image, or an animator trigger), and the
// pointer handling that moves between states. A control is interactable only while its own
// switch and every canvas group on its path allow it. State changes apply at once.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    RINGLET_TYPE(Selectable, Behaviour)
public:
    bool interactable() const { return _interactable; }
    void interactable(bool value);
    // Its own switch and the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    Transition transition() const { return _transition; }
    void transition(Transition t);
    const ColorBlock& colors() const { return _colors; }
    void colors(const ColorBlock& c);
    const SpriteState& spriteState() const { return _spriteState; }
    void spriteState(const SpriteState& s);
    const AnimationTriggers& animationTriggers() const { return _animationTriggers; }
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void targetGraphic(Graphic* g);
    Image* image() const;

    SelectionState currentSelectionState() const { return _state; }
    // The trigger of the last animation transition, for the animator to play.
    const std::string& lastAnimationTrigger() const { return _lastTrigger; }
    // Works out the state again (after a canvas group changed) and shows it.
    void RefreshState();
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }

private:
    void Show(SelectionState state);

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    AnimationTriggers _animationTriggers;
    Ref<Graphic> _targetGraphic;

    SelectionState _state = SelectionState::Normal;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
    std::string _lastTrigger;
};

}  // namespace engine::ui
