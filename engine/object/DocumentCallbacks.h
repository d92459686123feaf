#pragma once

namespace engine {

// Components and assets that keep data in another shape than their fields: called before their
// fields are written and after they were read.
class IDocumentCallbacks {
public:
    virtual ~IDocumentCallbacks() = default;
    virtual void BeforeWrite() = 0;
    virtual void AfterRead() = 0;
};

}  // namespace engine
