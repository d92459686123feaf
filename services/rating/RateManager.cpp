#include "services/rating/RateManager.h"

#include "engine/store/SaveStore.h"

namespace KX::Rate {

RINGLET_DEFINE_TYPE(RateManager, "KX.Rate.RateManager") {}

bool RateManager::IsCallShowRate() { return engine::SaveStore::Current().Load<bool>("RateManager_IsCallShowRate", false); }
void RateManager::SetIsCallShowRate(bool value) { engine::SaveStore::Current().Save("RateManager_IsCallShowRate", value); }

}  // namespace KX::Rate
