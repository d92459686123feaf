#pragma once
#include <functional>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DesignerEvent.h"
#include "foundation/core/MyBehaviour.h"

namespace MyLib {

// The in-house kit's screen: shown and hidden at once by switching its canvas and the alpha of
// its canvas group. Its flags make a repeated show or hide do nothing at all.
class Panel : public MyBehaviour {
    RINGLET_TYPE(Panel, MyBehaviour)
public:
    using Action = std::function<void()>;

    virtual void Show(Action callBack = {});
    virtual void Hide(Action callBack = {});
    // The state change alone: no repeat guard, no designer event.
    virtual void OnShow(Action callBack = {});
    virtual void OnHide(Action callBack = {});
    virtual void Show_Editor();
    virtual void Hide_Editor();

    bool IsShow() const { return _isShow; }
    bool IsHide() const { return _isHide; }

protected:
    // Design-time reset: the flags follow the canvas.
    void Reset() override;

    // Looked up at each use, so a part added later is found.
    engine::ui::Canvas* _canvas() const { return GetComponent<engine::ui::Canvas>(); }
    engine::ui::CanvasGroup* _canvasGroup() const { return GetComponent<engine::ui::CanvasGroup>(); }

    engine::ui::DesignerEvent<> _onShow;
    engine::ui::DesignerEvent<> _onHide;
    bool _isShow = false;
    bool _isHide = false;

private:
    void SetVisible(bool visible);
};

}  // namespace MyLib
