/*
 * Turns the designer's list of backgrounds into a map from name to picture when the component
 * starts. A repeated name fails to go into the map, which both keeps the first picture and
 * triggers the warning.
 */
#include "foundation/ui/MyLibBackgroundChange.h"

#include "engine/core/Log.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(BackgroundChange, "MyLib.BackgroundChange") { type.Field("_backgrounds", &BackgroundChange::_backgrounds); }

void BackgroundChange::Start() {
    MyBehaviour::Start();
    CreateBackgroundDictionary();
}

void BackgroundChange::CreateBackgroundDictionary() {
    if (_backgrounds.empty()) engine::Log::Warning("No backgrounds are listed", this);
    // The map is not cleared first, so a second call would warn about each name already in it.
    for (const auto& background : _backgrounds)
        if (!backgroundDict.emplace(background.name, background.image).second)
            engine::Log::Warning("The background name " + background.name + " is listed more than once; its first picture is kept",
                                 this);
}

void BackgroundChange::ChangeBackground(const std::string&) {}

}  // namespace MyLib
