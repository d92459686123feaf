/*
 * Creation looks up the drawer on the same object, and Start then draws an index and sets that
 * sprite. An empty list or an absent drawer ends in a warning with nothing changed.
 */
#include "foundation/core/RandomSpriteOnStart.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(RandomSpriteOnStart, "RandomSpriteOnStart") {
    type.Field("_sprites", &RandomSpriteOnStart::_sprites).Field("_render", &RandomSpriteOnStart::_render);
}

void RandomSpriteOnStart::OnCreate() { _render = GetComponent<engine::SpriteDrawer>(); }

void RandomSpriteOnStart::Start() {
    if (_sprites.empty()) {
        engine::Log::Warning("RandomSpriteOnStart: there are no sprites to pick from", this);
        return;
    }
    if (!_render) {
        engine::Log::Warning("RandomSpriteOnStart: there is no sprite drawer on this object", this);
        return;
    }
    // The upper bound is exclusive: three sprites give 0, 1 or 2.
    const int picked = engine::Random::Range(0, static_cast<int>(_sprites.size()));
    _render->SetSprite(_sprites[static_cast<std::size_t>(picked)].Get());
}
