/*
 * Compares a configured list of type names with the components found in the loaded scenes and logs
 * one error for each name that has no match.
 */
#include "foundation/scenes/RequiredManagers.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"

RINGLET_DEFINE_TYPE(RequiredManagers, "RequiredManagers") { type.Field("_managers", &RequiredManagers::_managers); }

std::vector<std::string> RequiredManagers::Missing() const {
    std::vector<std::string> missing;
    auto all = engine::FindAll<engine::Component>();
    for (const auto& name : _managers) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        bool found = false;
        // A derived type counts as a match. A name the registry does not know leaves type null and
        // is therefore reported missing.
        for (auto* c : all) found = found || (type && c->GetType().IsA(*type));
        if (!found) missing.push_back(name);
    }
    return missing;
}

void RequiredManagers::Start() {
    std::string scene = Owner()->GetScene() ? Owner()->GetScene()->GetName() : "?";
    for (const auto& name : Missing())
        engine::Log::Error("The scenes have no " + name + ", which the scene " + scene + " needs", this);
}
