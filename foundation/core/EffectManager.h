#pragma once
#include <map>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "foundation/core/EffectObject.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/TypeEffect.h"

// Keeps ready-made copies of effect objects per effect kind under itself, plays one at a point
// (growing the kind's copies when all are busy) and hides them again.
class EffectManager : public Singleton<EffectManager> {
    RINGLET_TYPE(EffectManager, Singleton<EffectManager>)
public:
    // The first idle copy of the kind, moved to `pos` and shown; after `time` seconds of game
    // time it is hidden again (0: it stays until hidden). None when the kind has no copies.
    engine::SceneObject* PlayEffect(TypeEffect type, engine::Vector3 pos, float time);
    void HideEffectOne(TypeEffect type);
    void HideEffectAll();

    // The copies of one kind, in the order they were made (empty for a kind without copies).
    std::vector<engine::SceneObject*> CopiesOf(TypeEffect type) const;

protected:
    void OnCreate() override;
    void OnEdited() override;

private:
    void MakeCopies();
    engine::Routine HideAfter(engine::Ref<engine::SceneObject> effect, float time);

    std::vector<EffectObject> _effects;
    std::map<TypeEffect, std::vector<engine::Ref<engine::SceneObject>>> _mapper;
    // The pending hide of each copy by instance id: a copy played again drops its earlier hide,
    // so a replay is never cut short by the timer of a play before it.
    std::map<int, engine::RoutineHandle> _pendingHides;
};
