#pragma once
#include <string>
#include <vector>

#include "engine/object/Script.h"

// Checks once, when its scene has activated, that the managers the app reaches through their
// static accessors are there, so a scene set up without one fails with one clear error instead
// of a silent none wherever the manager is asked for later.
class RequiredManagers : public engine::Script {
    RINGLET_TYPE(RequiredManagers, engine::Script)
public:
    // The full type names that are missing from the loaded scenes.
    std::vector<std::string> Missing() const;

protected:
    void Start() override;

private:
    std::vector<std::string> _managers;
};
