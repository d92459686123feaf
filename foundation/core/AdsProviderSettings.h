#pragma once
#include <cstdint>

#include "engine/object/Serial.h"

// What every ad provider's record of the settings asset has: the order in which the provider is
// asked for each format, and its own debug switch.
struct AdsProviderSettings {
    std::int32_t appOpenPriority = 0;
    std::int32_t bannerPriority = 0;
    std::int32_t interstitialPriority = 0;
    std::int32_t rewardedPriority = 0;
    bool debug = false;

protected:
    // The shared fields, first in every provider's document, as members of the provider T.
    template <class T>
    static void DeclareProviderFields(engine::RecordBuilder<T>& r) {
        r.Field("appOpenPriority", static_cast<std::int32_t T::*>(&AdsProviderSettings::appOpenPriority))
            .Field("bannerPriority", static_cast<std::int32_t T::*>(&AdsProviderSettings::bannerPriority))
            .Field("interstitialPriority", static_cast<std::int32_t T::*>(&AdsProviderSettings::interstitialPriority))
            .Field("rewardedPriority", static_cast<std::int32_t T::*>(&AdsProviderSettings::rewardedPriority))
            .Field("debug", static_cast<bool T::*>(&AdsProviderSettings::debug));
    }
};
