#pragma once

namespace engine {

// Components and assets that keep data in another shape than their fields: called before their
// fields are written and after they were read.
class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

}  // namespace engine
