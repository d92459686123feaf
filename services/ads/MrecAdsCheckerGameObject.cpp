/*
 * Raises one shared event on enabling and on disabling alike, without arguments, so a listener
 * must find out the state itself.
 */
#include "services/ads/MrecAdsCheckerGameObject.h"

#include "engine/core/StaticReset.h"

RINGLET_DEFINE_TYPE(MrecAdsCheckerGameObject, "MrecAdsCheckerGameObject") {}

engine::Event<void()> MrecAdsCheckerGameObject::OnShowHide;

namespace {
// Clears the listeners at a static reset, so none carry over.
[[maybe_unused]] const bool kStaticsReset =
    (engine::StaticReset::Register([] { MrecAdsCheckerGameObject::OnShowHide.Clear(); }), true);
}  // namespace

void MrecAdsCheckerGameObject::OnEnable() { OnShowHide.Invoke(); }
void MrecAdsCheckerGameObject::OnDisable() { OnShowHide.Invoke(); }
