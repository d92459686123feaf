/*
 * Looks panels up by scanning the loaded ones afresh on each request, with no cache, then calls
 * through the method entry of the panel's type.
 */
#include "phone/contacts/PanelsByName.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/TypeInfo.h"

PanelBase* PanelsByName::Find(const std::string& typeName) {
    for (PanelBase* panel : engine::FindAll<PanelBase>(true))
        if (panel->GetType().fullName == typeName) return panel;
    return nullptr;
}

bool PanelsByName::Call(const std::string& typeName, const std::string& methodName) {
    PanelBase* panel = Find(typeName);
    const engine::MethodInfo* method = panel ? panel->GetType().FindMethod(methodName) : nullptr;
    // An entry without call0 is refused like a missing method.
    if (!method || !method->call0) {
        engine::Log::Warning(typeName + "." + methodName + " is not in the scene", panel);
        return false;
    }
    method->call0(*panel);
    return true;
}
