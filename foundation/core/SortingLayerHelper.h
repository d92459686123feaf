#pragma once
#include <string>

#include "engine/object/Script.h"

// Reads or sets the sorting layer of every sprite drawer under its object, for designers.
class SortingLayerHelper : public engine::Script {
    RINGLET_TYPE(SortingLayerHelper, engine::Script)
public:
    // Logs each drawer's sorting-layer name.
    void GetLayer();
    void SetLayer();

private:
    std::string _sortingLayerName;
};
