#pragma once
#include <string>

#include "engine/object/DataAsset.h"

namespace MyLib::MyEventSystem::Utilities {

// An asset that carries a designer's note on what it is for.
class DescriptionSO : public engine::DataAsset {
    RINGLET_TYPE(DescriptionSO, engine::DataAsset)
public:
    std::string Description;
};

}  // namespace MyLib::MyEventSystem::Utilities
