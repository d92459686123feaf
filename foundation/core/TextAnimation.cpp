/*
 * Enabling starts the Cycle routine and disabling stops it, while _id lives in the component and
 * carries the position across.
 */
#include "foundation/core/TextAnimation.h"

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(TextAnimation, "TextAnimation") {
    type.Field("_contents", &TextAnimation::_contents)
        .Field("_timeInterval", &TextAnimation::_timeInterval)
        .Field("_tmp", &TextAnimation::_tmp)
        .Field("_id", &TextAnimation::_id);
}

void TextAnimation::OnCreate() { _tmp = GetComponent<engine::ui::Text>(); }

void TextAnimation::OnEnable() {
    if (_contents.empty()) {
        engine::Log::Warning("TextAnimation: there are no texts to show", this);
        return;
    }
    _cycle = StartRoutine(Cycle());
}

void TextAnimation::OnDisable() {
    // The handle is empty here if OnEnable found no texts.
    StopRoutine(_cycle);
    _cycle = {};
}

engine::Routine TextAnimation::Cycle() {
    while (!_contents.empty()) {
        // The list may have shrunk since the index was last moved on.
        if (_id < 0 || _id >= static_cast<int>(_contents.size())) _id = 0;
        if (_tmp) _tmp->SetText(_contents[static_cast<std::size_t>(_id)]);
        // The index moves on before the wait, so it already names the next text if the routine is
        // stopped during the wait. With three texts it runs 0, 1, 2, 0.
        _id = (_id + 1) % static_cast<int>(_contents.size());
        co_await engine::WaitGameSeconds(_timeInterval);
    }
}
