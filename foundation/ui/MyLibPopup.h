#pragma once
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DesignerEvent.h"
#include "foundation/core/MyBehaviour.h"

namespace MyLib {

// The in-house kit's pop-up: opened from a template under a canvas, made visible by what its
// show event does, and switched off (not destroyed) a while after it closes, so that it can be
// opened again.
class Popup : public MyBehaviour {
    RINGLET_TYPE(Popup, MyBehaviour)
public:
    virtual void SetOnClick_CloseButton();
    virtual void Open();
    // Runs and forgets the close callbacks, then switches the pop-up off after DestroyTime.
    virtual void Close();
    // A backdrop of BackgroundColor just behind the pop-up on the scene's "Canvas".
    void AddBackground();
    void RemoveBackground();

    engine::SceneObject* Background() const { return _background.Get(); }

    // May open while another pop-up is open.
    bool IsOverride = false;
    engine::Color BackgroundColor{10.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 0.6f};
    float DestroyTime = 0.5f;
    // Set on an instance that the opener made or reused. (A field, not the engine's own
    // Component::WasCreated, which it hides here.)
    bool WasCreated = false;
    engine::Event<void()> OnOpen;
    engine::Event<void()> OnClose;

protected:
    void OnCreate() override;

    engine::ui::DesignerEvent<> _onShow;
    engine::ui::DesignerEvent<> _onHide;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Rect _rect;
    engine::Vector3 _localScale{1, 1, 1};
    engine::Ref<engine::SceneObject> _background;

private:
    engine::Routine CloseRoutine();
};

}  // namespace MyLib
