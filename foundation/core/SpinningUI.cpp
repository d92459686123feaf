#include "foundation/core/SpinningUI.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"

RINGLET_DEFINE_TYPE(SpinningUI, "SpinningUI") {
    type.Field("rectComponent", &SpinningUI::rectComponent).Field("rotateSpeed", &SpinningUI::rotateSpeed);
}

void SpinningUI::Start() {
    Super::Start();
    rectComponent = dynamic_cast<engine::AnchoredTransform*>(GetTransform());
}

void SpinningUI::Update() {
    engine::AnchoredTransform* rect = rectComponent.Get();
    if (!rect) return;  // not laid out as a rectangle: nothing to spin
    // About the rectangle's own screen axis, after whatever turn it already has.
    rect->SetLocalRotation(rect->LocalRotation() * engine::Quaternion::Euler(0, 0, rotateSpeed * engine::Time::GameDelta()));
}
