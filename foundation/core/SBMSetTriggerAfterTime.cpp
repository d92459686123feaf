/*
 * Entry draws a delay and starts a tween that serves only as a timer; its completion sets the
 * trigger. Exit kills it through the handle kept in _tween.
 */
#include "foundation/core/SBMSetTriggerAfterTime.h"

#include "engine/core/Random.h"
#include "engine/media/Animator.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

RINGLET_DEFINE_TYPE(SBMSetTriggerAfterTime, "SBMSetTriggerAfterTime") {
    type.Field("_paramaterName", &SBMSetTriggerAfterTime::_paramaterName).Field("_time", &SBMSetTriggerAfterTime::_time);
}

void SBMSetTriggerAfterTime::OnStateMachineEnter(engine::Animator* animator, int) {
    // A timer left from an earlier entry could no longer be stopped by leaving: drop it.
    _tween.Kill();
    const float delay = engine::Random::Range(_time.x, _time.y);
    // The callback owns a reference and a copy of the name, so it uses nothing of this hook and
    // skips an animator destroyed meanwhile.
    engine::Ref<engine::Animator> target(animator);
    const std::string trigger = _paramaterName;
    auto counter = std::make_shared<int>(0);
    _tween = engine::Tween::To([counter] { return *counter; }, [counter](int v) { *counter = v; }, 1, delay)
                 .OnComplete([target, trigger] {
                     if (target) target->SetTrigger(trigger);
                 });
}

void SBMSetTriggerAfterTime::OnStateMachineExit(engine::Animator*, int) { _tween.Kill(); }
