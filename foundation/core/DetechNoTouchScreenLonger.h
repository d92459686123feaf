#pragma once
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"

// Shows a content object once the screen has gone untouched for a while, and hides it again at
// the next touch.
class DetechNoTouchScreenLonger : public engine::Script {
    RINGLET_TYPE(DetechNoTouchScreenLonger, engine::Script)

protected:
    void Start() override;
    void Update() override;

private:
    float _timeThresold = 0;
    engine::Ref<engine::SceneObject> _content;
    engine::ui::DesignerEvent<> _onShow;
    engine::ui::DesignerEvent<> _onHide;
    float _timeTouchScreenPrevious = 0;
    bool _isShow = false;
};
