/*
 * Acts on the release alone; the press needs no handling here.
 */
#include "foundation/core/Button3D.h"

RINGLET_DEFINE_TYPE(Button3D, "Button3D") { type.Field("_event", &Button3D::_event); }

void Button3D::OnColliderReleased(const engine::ColliderTouch& touch) {
    if (touch.releasedOver) _event.Invoke();
}
