#pragma once
#include <memory>
#include <string>

#include "engine/core/Liveness.h"
#include "engine/object/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;

// Base of everything the engine owns: scene objects, their components and configuration assets.
// Objects are always held by shared pointers that the engine owns; code keeps Ref<T>, which
// reads as none once the object is destroyed.
class Object : public Liveness {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    static void DeclareType(TypeBuilder<Object>&) {}

    virtual const std::string& GetName() const { return _name; }
    virtual void SetName(const std::string& value) { _name = value; }
    int GetInstanceID() const { return _instanceId; }
    bool IsAlive() const override { return !_destroyed; }
    bool IsDestroyed() const { return _destroyed; }

    // "name (Full.Type)", the text form the engine writes into log lines.
    std::string ToString() const;

    // Destroys at the end of the frame, or after `delay` seconds of game time.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyNow(Object* obj);
    // Keeps a scene object (its root) alive across scene loads and unloads.
    static void KeepAcrossScenes(Object* obj);

    template <class T>
    std::shared_ptr<T> SharedFromThis() {
        return std::static_pointer_cast<T>(std::const_pointer_cast<Liveness>(
            std::static_pointer_cast<const Liveness>(shared_from_this())));
    }

protected:
    friend class World;
    void MarkDestroyed() { _destroyed = true; }

private:
    std::string _name;
    int _instanceId;
    bool _destroyed = false;
};

}  // namespace engine
