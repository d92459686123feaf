/*
 * Measures game time since the primary pointer was last down, and switches the content and raises
 * the matching event when the idle state changes. _isShow remembers that state between frames, so
 * each change is announced once.
 */
#include "foundation/core/DetechNoTouchScreenLonger.h"

#include "engine/core/Time.h"
#include "engine/ui/Input.h"

RINGLET_DEFINE_TYPE(DetechNoTouchScreenLonger, "DetechNoTouchScreenLonger") {
    type.Field("_timeThresold", &DetechNoTouchScreenLonger::_timeThresold)
        .Field("_content", &DetechNoTouchScreenLonger::_content)
        .Field("_onShow", &DetechNoTouchScreenLonger::_onShow)
        .Field("_onHide", &DetechNoTouchScreenLonger::_onHide)
        .Field("_timeTouchScreenPrevious", &DetechNoTouchScreenLonger::_timeTouchScreenPrevious)
        .Field("_isShow", &DetechNoTouchScreenLonger::_isShow);
}

// Counting from here, not from time 0, gives the first idle spell its full length.
void DetechNoTouchScreenLonger::Start() { _timeTouchScreenPrevious = engine::Time::GameTime(); }

void DetechNoTouchScreenLonger::Update() {
    if (engine::ui::Input::IsPrimaryPointerDown()) {
        _timeTouchScreenPrevious = engine::Time::GameTime();
        // Without this test a held pointer would raise _onHide on every frame.
        if (_isShow) {
            if (_content) _content->SetActive(false);
            _isShow = false;
            _onHide.Invoke();
        }
        return;
    }
    if (!_isShow && engine::Time::GameTime() >= _timeTouchScreenPrevious + _timeThresold) {
        if (_content) _content->SetActive(true);
        _isShow = true;
        _onShow.Invoke();
    }
}
