#include "services/ads/AdsManager.h"

void AdsManager::OnAdRevenuePaid(const std::string&, const engine::AdDetails&) {}
