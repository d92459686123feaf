#pragma once
#include <string>

#include "engine/object/DataAsset.h"

// The in-house data-asset base, with a designer-set name.
class MySO : public engine::DataAsset {
    RINGLET_TYPE(MySO, engine::DataAsset)
public:
    const std::string& Name() const { return _name; }
    void SaveSO(const std::string&) {}
    virtual void ResetAsset() {}
    virtual void RenameSO() {}

protected:
    std::string _name;
};
