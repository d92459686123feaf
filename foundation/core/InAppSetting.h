#pragma once
#include <string>

#include "engine/object/Serial.h"

// The store purchase that removes ads, as the settings asset describes it.
struct InAppSetting {
    bool enable = false;
    std::string removeAdsId;

    static void DeclareFields(engine::RecordBuilder<InAppSetting>& r) {
        r.Field("enable", &InAppSetting::enable).Field("removeAdsId", &InAppSetting::removeAdsId);
    }
};
