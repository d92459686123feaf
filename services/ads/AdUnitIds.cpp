/*
 * Looks up a unit by its settings key, with its placeholder as fallback.
 */
#include "services/ads/AdUnitIds.h"

#include "engine/core/Settings.h"

std::string AdUnitIds::Get(const Unit& unit) { return engine::Settings::GetString(unit.setting, unit.placeholder); }
