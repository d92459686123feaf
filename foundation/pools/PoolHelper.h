#pragma once
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/object/SceneObject.h"

namespace MyLib::Pools {

// One pool of copies per template object. Idle copies wait, inactive, under a holder object
// named after the template with " pool"; a copy handed out is told so through its IPoolable
// parts, and told again when it is put away.
class PoolHelper {
public:
    PoolHelper() = delete;

    // Makes `count` idle copies of the template under its holder, which hangs under `parent`.
    static void Populate(engine::SceneObject* templateObject, engine::Transform* parent, int count);

    // An idle copy (destroyed ones are passed over) or a new one, active.
    static engine::SceneObject* Reuse(engine::SceneObject* templateObject);
    static engine::SceneObject* Reuse(engine::SceneObject* templateObject, engine::Transform* parent);
    static engine::SceneObject* Reuse(engine::SceneObject* templateObject, engine::Vector3 position, engine::Quaternion rotation);
    static engine::SceneObject* Reuse(engine::SceneObject* templateObject, engine::Transform* parent, engine::Vector3 position,
                                     engine::Quaternion rotation);
    // Any of the above, answering the copy's component of type T.
    template <class T, class... Args>
    static T* Reuse(engine::SceneObject* templateObject, Args&&... args) {
        engine::SceneObject* go = Reuse(templateObject, std::forward<Args>(args)...);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Puts a copy back, inactive, under its holder with the template's rotation and scale. An
    // object of no pool is destroyed; a copy that is already idle is left as it is.
    static void Release(engine::SceneObject* instance);

    // Forgets the template's pool: its idle copies are destroyed, and its copies in use too
    // when `destroyActive`.
    static void Clear(engine::SceneObject* templateObject, bool destroyActive = false);

    static int IdleCount(engine::SceneObject* templateObject);
    static bool IsPooled(engine::SceneObject* instance);
};

}  // namespace MyLib::Pools
