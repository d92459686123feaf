#pragma once
#include <string>

#include "engine/core/EnumNames.h"

namespace engine {

enum class MediationAdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };
// The network's own label of a format, as it reports it in AdDetails::adFormat.
template <>
struct EnumNames<MediationAdFormat> {
    static constexpr EnumName<MediationAdFormat> entries[] = {
        {MediationAdFormat::Interstitial, "INTER"}, {MediationAdFormat::Rewarded, "REWARDED"},
        {MediationAdFormat::AppOpen, "APPOPEN"}, {MediationAdFormat::Banner, "BANNER"},
        {MediationAdFormat::MRec, "MREC"}};
};

enum class MediationBannerPosition {
    TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight
};
template <>
struct EnumNames<MediationBannerPosition> {
    static constexpr EnumName<MediationBannerPosition> entries[] = {
        {MediationBannerPosition::TopLeft, "TopLeft"},
        {MediationBannerPosition::TopCenter, "TopCenter"},
        {MediationBannerPosition::TopRight, "TopRight"},
        {MediationBannerPosition::Centered, "Centered"},
        {MediationBannerPosition::CenterLeft, "CenterLeft"},
        {MediationBannerPosition::CenterRight, "CenterRight"},
        {MediationBannerPosition::BottomLeft, "BottomLeft"},
        {MediationBannerPosition::BottomCenter, "BottomCenter"},
        {MediationBannerPosition::BottomRight, "BottomRight"}};
};

// What the network tells about one ad: who filled it and what the impression earned.
struct AdDetails {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  // the placement given to the show call
    double revenue = 0;     // in US dollars
};

struct AdFailure {
    int code = 0;
    std::string message;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

struct MediationSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

}  // namespace engine
