#pragma once
#include <functional>
#include <string>

#include "engine/object/Object.h"

// A design-time tool: one button per event of a target, pressing it raises the event.
class AssetHelper {
public:
    AssetHelper() = delete;

    // Immediate mode, as an inspector draws: button(label) draws one button and answers whether
    // it was pressed this time.
    using ButtonDrawer = std::function<bool(const std::string& label)>;

    // Nothing unless target is a T. Events are listed as the type declares them, its own before
    // its bases'. Only an event without arguments can be raised from here; any other, or one
    // whose raise fails, gives a warning and the next event is drawn.
    template <class T>
    static void GenerateButtonsForEvents(engine::Object* target, const ButtonDrawer& button) {
        if (dynamic_cast<T*>(target)) GenerateButtons(*target, button);
    }

private:
    static void GenerateButtons(engine::Object& target, const ButtonDrawer& button);
};
