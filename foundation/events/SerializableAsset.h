#pragma once
#include <string>

#include "engine/object/DataAsset.h"
#include "foundation/core/MySO.h"

// An asset with a design-time identifier.
class SerializableAsset : public engine::DataAsset {
    RINGLET_TYPE(SerializableAsset, engine::DataAsset)
public:
    const std::string& Guid() const { return _guid; }

protected:
    std::string _guid;
};

// An asset with a designer's description; base of the scene descriptors.
class DescriptionBaseSO : public SerializableAsset {
    RINGLET_TYPE(DescriptionBaseSO, SerializableAsset)
public:
    std::string description;
};

namespace MyLib {

// The in-house twins of the two bases above.
class SerializableAsset : public MySO {
    RINGLET_TYPE(SerializableAsset, MySO)
public:
    const std::string& Guid() const { return _guid; }

protected:
    std::string _guid;
};

class DescriptionBaseSO : public SerializableAsset {
    RINGLET_TYPE(DescriptionBaseSO, SerializableAsset)
public:
    std::string description;
};

}  // namespace MyLib
