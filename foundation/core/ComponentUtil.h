#pragma once
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/TypeInfo.h"

namespace Utils {

// Copies a component's state through the type registry's field tables, the same values a
// document would carry; references are copied as they are (shallow).
class ComponentUtil {
public:
    ComponentUtil() = delete;

    // The copy on destination: its existing component of the source's run-time type (or one
    // derived from it), else a new one. Fields of the whole type chain are copied, then the
    // enabled switch of a behaviour; the name stays the destination's. None when no component
    // of that type can be made there.
    template <class T>
    static T* CopyComponent(const T* original, engine::SceneObject* destination) {
        if (!original || !destination) return nullptr;
        return dynamic_cast<T*>(CopyComponent(static_cast<const engine::Component&>(*original), *destination));
    }
    static engine::Component* CopyComponent(const engine::Component& original, engine::SceneObject& destination);

    // The fields t declares, then those of its base, and so on up the chain; empty for none.
    static std::vector<const engine::FieldInfo*> GetAllFields(const engine::TypeInfo* t);
};

}  // namespace Utils
