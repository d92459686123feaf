/*
 * Warns about repeated panel names after the table is read, using the duplicate marks on the
 * stored entries.
 */
#include "foundation/ui/MyLibPanelDict.h"

namespace MyLib {

void PanelDict::AfterRead() {
    SerializableDictionary::AfterRead();
    for (const auto& entry : dictionaryList)
        if (entry.isKeyDuplicated)
            engine::Log::Warning("The panel name " + entry.Key + " is listed more than once; its first panel is kept");
}

}  // namespace MyLib
