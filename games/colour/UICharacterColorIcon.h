#pragma once
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// The character icon of the colour game: it shows the level's picture and pulses for attention
// as soon as the object it watches (the video's loading view) shows.
class UICharacterColorIcon : public engine::Script {
    RINGLET_TYPE(UICharacterColorIcon, engine::Script)
public:
    void Setup(const std::vector<engine::Ref<engine::ui::Sprite>>& sprites) { _sprites = sprites; }
    // The sprite of `index`, clamped to the sprites there are.
    void SetIcon(int index);
    void LoadLevel(int level);
    // Resets the look, then pulses now when the watched object shows, else once it shows.
    void CheckFocus();
    void FocusAnim();
    void DefaultStatus();

protected:
    void OnDisable() override;

private:
    engine::Routine WaitFocus();

    engine::Ref<engine::ui::Image> _image;
    std::vector<engine::Ref<engine::ui::Sprite>> _sprites;
    engine::Ref<engine::SceneObject> _loadingObject;
    engine::Sequence _focusSequence;
    engine::RoutineHandle _waitFocusRoutine;
};
