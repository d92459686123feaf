/*
 * Hands its image to FocusPulse together with a sequence kept between calls, which lets a repeated
 * FocusAnim kill the pulse before it instead of running beside it.
 */
#include "games/colour/AnswerColorAnim.h"

#include "games/colour/FocusPulse.h"

RINGLET_DEFINE_TYPE(AnswerColorAnim, "AnswerColorAnim") {
    type.Field("_image", &AnswerColorAnim::_image).Field("_playOnEnable", &AnswerColorAnim::_playOnEnable);
    type.Method("FocusAnim", &AnswerColorAnim::FocusAnim).Method("DefaultStatus", &AnswerColorAnim::DefaultStatus);
}

void AnswerColorAnim::OnEnable() {
    if (_playOnEnable) FocusAnim();
}

void AnswerColorAnim::FocusAnim() { FocusPulse::Play(_image.Get(), _focusSequence); }

void AnswerColorAnim::DefaultStatus() { FocusPulse::Reset(_image.Get()); }
