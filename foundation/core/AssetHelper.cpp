/*
 * Walks from the target's own type up through its bases and offers each declared event to the
 * button callback.
 */
#include "foundation/core/AssetHelper.h"

#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/object/TypeInfo.h"

void AssetHelper::GenerateButtons(engine::Object& target, const ButtonDrawer& button) {
    for (const engine::TypeInfo* type = &target.GetType(); type; type = type->base) {
        for (const engine::EventInfo& info : type->events) {
            if (!button(info.name)) continue;
            bool raised = false;
            // The cast below is unchecked, so the exact event type is compared first; an
            // Event<void(int)> fails here and ends in the warning.
            if (info.eventType == typeid(engine::Event<void()>)) {
                try {
                    static_cast<engine::Event<void()>*>(info.get(target))->Invoke();
                    // Reached only when Invoke returns, so a throwing handler gets the same
                    // warning.
                    raised = true;
                } catch (...) {  // whatever a handler throws, the tool goes on
                }
            }
            if (!raised)
                engine::Log::Warning("Event '" + info.name +
                                         "' requires some arguments which weren't provided. Delegate cannot be "
                                         "invoked directly from UI.",
                                     &target);
        }
    }
}
