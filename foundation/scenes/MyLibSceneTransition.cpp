/*
 * Offers two routes into Transition::LoadLevel. The plain one passes the scene, duration and
 * colour; the animated one sets the animator's speed and hands over callbacks that invoke the
 * designer events. SceneActive stands apart and only raises the loading-done channel.
 */
#include "foundation/scenes/MyLibSceneTransition.h"

#include "foundation/scenes/MyLibTransition.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(SceneTransition, "MyLib.SceneTransition") {
    type.Field("_fadeIn", &SceneTransition::_fadeIn)
        .Field("_fadeOut", &SceneTransition::_fadeOut)
        .Field("_onLoadingDone", &SceneTransition::_onLoadingDone)
        .Field("_anim", &SceneTransition::_anim)
        .Field("_scene", &SceneTransition::_scene)
        .Field("_duration", &SceneTransition::_duration)
        .Field("color", &SceneTransition::color);
    // The method name is overloaded, so the cast picks the version without arguments for
    // registration.
    type.Method("PerformTransition", static_cast<void (SceneTransition::*)()>(&SceneTransition::PerformTransition))
        .Method("SceneActive", &SceneTransition::SceneActive);
}

void SceneTransition::PerformTransition() { Transition::LoadLevel(_scene, _duration, color); }

void SceneTransition::PerformTransition(const std::string& scene) { Transition::LoadLevel(scene, _duration, color); }

void SceneTransition::PerformTransitionAnim(const std::string& scene, float duration) {
    // Afterwards both durations agree, so the clip speed matches the time passed to the load. With
    // 4 stored, 0 or -1 keeps 4 and gives a speed of 0.25; 2 is stored for later calls too and
    // gives 0.5.
    if (duration > 0)
        _duration = duration;
    else
        duration = _duration;
    if (_anim) _anim->SetFloat("Speed", 1 / duration);
    // The load replaces this component's scene unless it is kept across scenes: the callbacks
    // then find it gone and do nothing.
    engine::Ref<SceneTransition> self(this);
    Transition::LoadLevel(
        scene, _duration, true,
        [self] {
            if (self) self->_fadeIn.Invoke();
        },
        [self] {
            if (self) self->_fadeOut.Invoke();
        })
        .Detach();
}

void SceneTransition::SceneActive() {
    if (_onLoadingDone) _onLoadingDone->RaiseEvent();
}

}  // namespace MyLib
