#pragma once
#include <string>

#include "engine/core/EngineFailure.h"

namespace engine {

// A file asked of the packed files that is not there.
class PackedFileNotFound : public EngineFailure {
public:
    explicit PackedFileNotFound(const std::string& name)
        : EngineFailure("Packed file not found: " + name), _name(name) {}
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

}  // namespace engine
