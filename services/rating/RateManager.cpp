#include "services/rating/RateManager.h"

#include "engine/store/SaveStore.h"

namespace KX::Rate {

RINGLET_DEFINE_TYPE(RateManager, "KX.Rate.RateManager") {}

engine::Event<void()> RateManager::OnHide;

bool RateManager::IsCallShowRate() { return engine::SaveStore::Current().Load<int>("RateManager_IsCallShowRate", 0) != 0; }
void RateManager::SetIsCallShowRate(bool value) { engine::SaveStore::Current().Save("RateManager_IsCallShowRate", value ? 1 : 0); }
void RateManager::CheckShowRate() {}

}  // namespace KX::Rate
