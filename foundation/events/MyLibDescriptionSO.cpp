/*
 * Declares the note as a field, so that asset documents can fill it.
 */
#include "foundation/events/MyLibDescriptionSO.h"

namespace MyLib::MyEventSystem::Utilities {

RINGLET_DEFINE_TYPE(DescriptionSO, "MyLib.MyEventSystem.Utilities.DescriptionSO") {
    type.Field("Description", &DescriptionSO::Description);
}

}  // namespace MyLib::MyEventSystem::Utilities
