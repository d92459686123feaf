#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

// The attention pulse on an answer's picture; with `_playOnEnable` it pulses whenever it is
// switched on.
class AnswerColorAnim : public engine::Script {
    RINGLET_TYPE(AnswerColorAnim, engine::Script)
public:
    void FocusAnim();
    void DefaultStatus();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::ui::Image> _image;
    bool _playOnEnable = false;
    engine::Sequence _focusSequence;
};
