#pragma once
#include <string>

namespace engine {

// The state an animator layer is in, as state-machine behaviours are told of it.
struct AnimState {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float length = 1;
    float normalizedTime = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return n == name; }
};

}  // namespace engine
