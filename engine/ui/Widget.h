#pragma once
#include <string>

#include "engine/object/LifecycleComponent.h"
#include "engine/ui/StateColors.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image;

enum class Transition { None, ColorTint, SpriteSwap, Animation };
enum class WidgetState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls: an interactable switch, the look of each state (colour tint on the
// target graphic's renderer, sprite swap on the target image, or an animator trigger), and the
// pointer handling that moves between states. A control is interactable only while its own
// switch and every canvas group on its path allow it. State changes apply at once.
class Widget : public LifecycleComponent,
                   public IPressReceiver,
                   public IReleaseReceiver,
                   public IEnterReceiver,
                   public IExitReceiver,
                   public ISelectReceiver,
                   public IDeselectReceiver {
    RINGLET_TYPE(Widget, LifecycleComponent)
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own switch and the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return IsRunning(); }

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition t);
    const StateColors& GetStateColors() const { return _colors; }
    void SetStateColors(const StateColors& c);
    const StateSprites& GetStateSprites() const { return _spriteState; }
    void SetStateSprites(const StateSprites& s);
    const StateTriggers& GetStateTriggers() const { return _animationTriggers; }
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g);
    Image* GetImage() const;

    WidgetState GetState() const { return _state; }
    // The trigger of the last animation transition, for the animator to play.
    const std::string& LastTrigger() const { return _lastTrigger; }
    // Works out the state again (after a canvas group changed) and shows it.
    void RefreshState();
    void Select();

    void OnPressed(PointerEvent& eventData) override;
    void OnReleased(PointerEvent& eventData) override;
    void OnEntered(PointerEvent& eventData) override;
    void OnExited(PointerEvent& eventData) override;
    void OnSelected(UiEvent& eventData) override;
    void OnDeselected(UiEvent& eventData) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }

private:
    void Show(WidgetState state);

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    StateColors _colors;
    StateSprites _spriteState;
    StateTriggers _animationTriggers;
    Ref<Graphic> _targetGraphic;

    WidgetState _state = WidgetState::Normal;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
    std::string _lastTrigger;
};

}  // namespace engine::ui
