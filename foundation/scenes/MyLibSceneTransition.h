#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/media/Animator.h"
#include "engine/ui/DesignerEvent.h"
#include "foundation/core/MyBehaviour.h"
#include "foundation/events/EventChannels.h"

namespace MyLib {

// Starts the in-house scene changes with the colour, duration, animator and designer events
// set on it in the scene.
class SceneTransition : public MyBehaviour {
    RINGLET_TYPE(SceneTransition, MyBehaviour)
public:
    // Behind a colour overlay, to the configured scene or to `scene`.
    void PerformTransition();
    void PerformTransition(const std::string& scene);
    // With the activation held while the animator's fade runs: a duration above 0 replaces the
    // configured one; the fade clip plays at 1 / duration.
    void PerformTransitionAnim(const std::string& scene, float duration);
    // For the animation event at the end of the fade.
    void SceneActive();

    float Duration() const { return _duration; }

    engine::Color color{235.0f / 255.0f, 171.0f / 255.0f, 189.0f / 255.0f, 1.0f};

private:
    engine::ui::DesignerEvent<> _fadeIn;
    engine::ui::DesignerEvent<> _fadeOut;
    engine::Ref<VoidEventChannelSO> _onLoadingDone;
    engine::Ref<engine::Animator> _anim;
    std::string _scene = "<Insert scene name>";
    float _duration = 1;
};

}  // namespace MyLib
