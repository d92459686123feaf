#pragma once
#include <string>

#include "foundation/ui/PanelBase.h"

// Screens of the game scene that the invented messages and calls touch without depending on
// their code: the settings host and the thread list are reached by the full name of their type
// and the methods their type declares by name.
class PanelsByName {
public:
    // The panel of that type in the loaded scenes, shown or not; none when the scene has none.
    static PanelBase* Find(const std::string& typeName);
    // Calls the named method (one without arguments) of that panel; false, with a warning, when
    // the panel or the method is missing.
    static bool Call(const std::string& typeName, const std::string& methodName);
};
