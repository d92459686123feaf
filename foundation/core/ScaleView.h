#pragma once
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Script.h"

// A base for views that size themselves: at start it calls SetViewSize, which a derived view
// overrides to fit its own rectangle; this class sizes nothing.
class ScaleView : public engine::Script {
    RINGLET_TYPE(ScaleView, engine::Script)
public:
    virtual void SetViewSize() {}

protected:
    // The component's own rectangle; none on an object that is not laid out as one.
    engine::AnchoredTransform* _view() const;
    void Start() override;
};
