#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Serial.h"

// The daily reward ladder, one amount per day, as the settings asset describes it.
struct DailyRewardSetting {
    bool enable = false;
    std::vector<std::int32_t> rewards;

    static void DeclareFields(engine::RecordBuilder<DailyRewardSetting>& r) {
        r.Field("enable", &DailyRewardSetting::enable).Field("rewards", &DailyRewardSetting::rewards);
    }
};
