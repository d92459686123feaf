#pragma once
#include <string>

#include "engine/core/Log.h"
#include "foundation/core/SerializableDictionary.h"
#include "foundation/ui/MyLibPanel.h"

namespace MyLib {

// The in-house kit's panel table: panels by type name, in the order the designer listed them.
// A name listed twice keeps its first panel, with a warning.
class PanelDict : public SerializableDictionary<std::string, engine::Ref<Panel>> {
public:
    // Shows the named panel, then hides every other panel of the table, in the table's order.
    // An unknown name (or a destroyed panel) warns and changes nothing.
    template <class T>
    T* ActivePanel(const std::string& typeName) {
        Panel* found = Find(typeName);
        if (!found) {
            engine::Log::Warning("No panel named " + typeName + " in the panel table");
            return nullptr;
        }
        found->Show();
        BeforeWrite();  // brings the stored order up to date with the map
        for (const auto& entry : dictionaryList) {
            if (entry.isKeyDuplicated) continue;
            Panel* other = Find(entry.Key);
            if (other && other != found) other->Hide();
        }
        return found->GetComponent<T>();
    }

    template <class T>
    T* GetPanel(const std::string& typeName) const {
        Panel* found = Find(typeName);
        return found ? found->GetComponent<T>() : nullptr;
    }

    void AfterRead() override;

private:
    Panel* Find(const std::string& typeName) const {
        auto it = Map::find(typeName);
        return it == Map::end() ? nullptr : it->second.Get();
    }
};

}  // namespace MyLib
