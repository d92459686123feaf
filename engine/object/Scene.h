#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"

namespace engine {

// A loaded scene: the root objects it owns.
class Scene {
public:
    Scene(int handle, std::string name, int buildIndex) : _handle(handle), _name(std::move(name)), _buildIndex(buildIndex) {}
    int GetHandle() const { return _handle; }
    const std::string& GetName() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    // Objects of a scene that is still loading stay inactive until it activates.
    bool IsActivated() const { return _activated; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<SceneObject*> Roots() const;

    void AddRoot(std::shared_ptr<SceneObject> go);
    std::shared_ptr<SceneObject> RemoveRoot(SceneObject* go);

private:
    friend class World;
    int _handle;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    bool _activated = true;
    std::vector<std::shared_ptr<SceneObject>> _roots;
};

// What app code keeps of a scene: valid only while that scene stays loaded.
struct SceneHandle {
    int handle = 0;
    bool IsValid() const;
    Scene* Get() const;
    std::string GetName() const;
    bool IsLoaded() const { return IsValid(); }
    bool operator==(const SceneHandle&) const = default;
};

}  // namespace engine
