/*
 * Gives each value type its own channel asset class, so that documents can name it as a type. The
 * value channels only fix the type argument; the event and the raising live in
 * GenericEventChannelSO. A new channel needs a class here and a matching type definition in the
 * source file.
 */
#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "engine/object/SceneObject.h"
#include "foundation/events/MyLibDescriptionSO.h"
#include "foundation/events/MyLibGenericEventChannelSO.h"

// The in-house channel assets, beside the app's own live ones (EventChannels.h), whose names
// they share in their own namespace.
namespace MyLib::MyEventSystem::EventChannels {

class BoolEventChannelSO : public GenericEventChannelSO<bool> {
    RINGLET_TYPE(BoolEventChannelSO, GenericEventChannelSO<bool>)
};

class FloatEventChannelSO : public GenericEventChannelSO<float> {
    RINGLET_TYPE(FloatEventChannelSO, GenericEventChannelSO<float>)
};

// Passes a plain pointer, so a raise hands over no ownership of the scene object.
class GameObjectEventChannelSO : public GenericEventChannelSO<engine::SceneObject*> {
    RINGLET_TYPE(GameObjectEventChannelSO, GenericEventChannelSO<engine::SceneObject*>)
};

class IntEventChannelSO : public GenericEventChannelSO<int> {
    RINGLET_TYPE(IntEventChannelSO, GenericEventChannelSO<int>)
};

class StringEventChannelSO : public GenericEventChannelSO<std::string> {
    RINGLET_TYPE(StringEventChannelSO, GenericEventChannelSO<std::string>)
};

class Vector2EventChannelSO : public GenericEventChannelSO<engine::Vector2> {
    RINGLET_TYPE(Vector2EventChannelSO, GenericEventChannelSO<engine::Vector2>)
};

class Vector3EventChannelSO : public GenericEventChannelSO<engine::Vector3> {
    RINGLET_TYPE(Vector3EventChannelSO, GenericEventChannelSO<engine::Vector3>)
};

// A channel without a value, with a designer's note.
class VoidEventChannelSO : public Utilities::DescriptionSO {
    // Not built on the generic channel, whose RaiseEvent takes a T value; C++ allows no parameter
    // of type void.
    RINGLET_TYPE(VoidEventChannelSO, Utilities::DescriptionSO)
public:
    engine::Event<void()> OnEventRaised;

    // Does nothing when no handler is attached.
    void RaiseEvent() {
        if (!OnEventRaised.Empty()) OnEventRaised.Invoke();
    }
};

}  // namespace MyLib::MyEventSystem::EventChannels
