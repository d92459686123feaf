#pragma once
#include <string>

namespace engine {

class ColliderBox;
class PhysicsBody;
class SceneObject;

// One side of a trigger contact, as the components of `collider`'s object hear it.
struct Contact {
    ColliderBox* collider = nullptr;  // this object's collider
    ColliderBox* other = nullptr;     // the collider it touches
    SceneObject* otherObject = nullptr;
    PhysicsBody* otherBody = nullptr;  // the body the other collider belongs to, if any
    std::string otherTag;
};

}  // namespace engine
