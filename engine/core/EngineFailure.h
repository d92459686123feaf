#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The engine's general failure: a broken assertion or a call the engine cannot carry out.
class EngineFailure : public std::runtime_error {
public:
    explicit EngineFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
