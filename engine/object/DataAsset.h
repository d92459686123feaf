#pragma once
#include <memory>
#include <string>

#include "engine/object/Object.h"
#include "engine/object/TypeMacros.h"

namespace engine {

// A configuration asset: designer data that lives for the whole run, outside every scene.
class DataAsset : public Object {
    RINGLET_TYPE(DataAsset, Object)
public:
    // Makes an asset that is not in the asset table (its creation and enable hooks run now).
    template <class T>
    static std::shared_ptr<T> Make() {
        auto a = std::make_shared<T>();
        a->RunCreationHooks();
        return a;
    }
    // Makes an asset, names it and keeps it in the asset table (found by name from documents).
    template <class T>
    static T* CreateAsset(const std::string& name);

    void RunCreationHooks();

protected:
    friend class World;
    friend class DocumentLoader;
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnEdited() {}

private:
    bool _enabled = false;
};

}  // namespace engine

#include "engine/object/World.h"

namespace engine {
template <class T>
T* DataAsset::CreateAsset(const std::string& name) {
    auto a = std::make_shared<T>();
    a->SetName(name);
    T* raw = a.get();
    World::Get().AddAsset(a);
    a->RunCreationHooks();
    return raw;
}
}  // namespace engine
