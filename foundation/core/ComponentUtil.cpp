/*
 * Copies a component through the registered fields of its run-time type, so a member that is not
 * registered is not carried over. CopyComponent finds or adds the receiving component,
 * GetAllFields supplies the fields of the whole type chain, and SameObjects tells each field's
 * copy function to keep references as they are.
 */
#include "foundation/core/ComponentUtil.h"

#include "engine/object/LifecycleComponent.h"
#include "engine/object/Serial.h"

namespace Utils {
namespace {

// Leaves every reference where it points: a copy, not a clone of a subtree.
class SameObjects : public engine::CloneMap {
public:
    engine::Object* Map(engine::Object* original) const override { return original; }
};

}  // namespace

std::vector<const engine::FieldInfo*> ComponentUtil::GetAllFields(const engine::TypeInfo* t) {
    std::vector<const engine::FieldInfo*> out;
    for (; t; t = t->base)
        for (const auto& field : t->fields) out.push_back(&field);
    return out;
}

engine::Component* ComponentUtil::CopyComponent(const engine::Component& original, engine::SceneObject& destination) {
    const engine::TypeInfo& type = original.GetType();
    engine::Component* copy = nullptr;
    for (const auto& c : destination.Components()) {
        // The first living match is taken. IsA also accepts a derived type, which has all the
        // fields of the source.
        if (c->IsAlive() && c->GetType().IsA(type)) {
            copy = c.get();
            break;
        }
    }
    if (!copy) copy = destination.AddComponent(type);
    if (!copy) return nullptr;
    const SameObjects same;
    for (const engine::FieldInfo* field : GetAllFields(&type)) field->copy(original, *copy, same);
    // The receiver is of the source's type or derived from it, so once the source proves to be a
    // LifecycleComponent the static cast below holds.
    if (auto* from = dynamic_cast<const engine::LifecycleComponent*>(&original))
        static_cast<engine::LifecycleComponent*>(copy)->SetEnabled(from->Enabled());
    return copy;
}

}  // namespace Utils
