#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// A loaded scene: the root objects it owns.
class Scene {
public:
    Scene(int handle, std::string name, int buildIndex) : _handle(handle), _name(std::move(name)), _buildIndex(buildIndex) {}
    int handle() const { return _handle; }
    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }
    // Objects of a scene that is still loading stay inactive until it activates.
    bool IsActivated() const { return _activated; }
    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

    void AddRoot(std::shared_ptr<GameObject> go);
    std::shared_ptr<GameObject> RemoveRoot(GameObject* go);

private:
    friend class World;
    int _handle;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    bool _activated = true;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

// What app code keeps of a scene: valid only while that scene stays loaded.
struct SceneHandle {
    int handle = 0;
    bool IsValid() const;
    Scene* Get() const;
    std::string name() const;
    bool isLoaded() const { return IsValid(); }
    bool operator==(const SceneHandle&) const = default;
};

}  // namespace engine
