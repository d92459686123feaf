/*
 * Start lets the base class start first, then calls the derived view's SetViewSize.
 */
#include "foundation/core/ScaleView.h"

RINGLET_DEFINE_TYPE(ScaleView, "ScaleView") {}

engine::AnchoredTransform* ScaleView::_view() const { return dynamic_cast<engine::AnchoredTransform*>(GetTransform()); }

void ScaleView::Start() {
    Super::Start();
    SetViewSize();
}
