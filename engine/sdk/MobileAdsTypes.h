#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine {

enum class MobileAdsFormat { Interstitial, Rewarded, AppOpen, Banner, Native };
template <>
struct EnumNames<MobileAdsFormat> {
    static constexpr EnumName<MobileAdsFormat> entries[] = {
        {MobileAdsFormat::Interstitial, "Interstitial"}, {MobileAdsFormat::Rewarded, "Rewarded"},
        {MobileAdsFormat::AppOpen, "AppOpen"}, {MobileAdsFormat::Banner, "Banner"},
        {MobileAdsFormat::Native, "Native"}};
};

enum class MobileAdsPrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
template <>
struct EnumNames<MobileAdsPrecision> {
    static constexpr EnumName<MobileAdsPrecision> entries[] = {
        {MobileAdsPrecision::Unknown, "Unknown"}, {MobileAdsPrecision::Estimated, "Estimated"},
        {MobileAdsPrecision::PublisherProvided, "PublisherProvided"},
        {MobileAdsPrecision::Precise, "Precise"}};
};

// What one paid impression earned.
struct MobileAdsAdValue {
    std::int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;
    MobileAdsPrecision precision = MobileAdsPrecision::Unknown;
};

struct MobileAdsError {
    int code = 0;
    std::string message;
    std::string domain;
    // "Code: 3, Message: No fill., Domain: local.ads"
    std::string ToString() const;
};

// The adapter that filled an ad; the network may leave out either of its source fields.
struct MobileAdsAdapterResponseInfo {
    std::string adapterClassName;
    std::optional<std::string> adSourceId;
    std::optional<std::string> adSourceName;
};

struct MobileAdsResponseInfo {
    std::string responseId;
    std::optional<MobileAdsAdapterResponseInfo> loadedAdapter;
    const MobileAdsAdapterResponseInfo* GetLoadedAdapterResponseInfo() const {
        return loadedAdapter ? &*loadedAdapter : nullptr;
    }
    // "{ResponseId: r-1, Adapter: a.b.C, AdSourceId: 1, AdSourceName: Source}", absent fields left out.
    std::string ToString() const;
    // What the stand-in reports for its own fills.
    static MobileAdsResponseInfo StandIn();
};

enum class MobileAdsAdapterState { NotReady, Ready };
template <>
struct EnumNames<MobileAdsAdapterState> {
    static constexpr EnumName<MobileAdsAdapterState> entries[] = {
        {MobileAdsAdapterState::NotReady, "NotReady"}, {MobileAdsAdapterState::Ready, "Ready"}};
};

struct MobileAdsAdapterStatus {
    std::string name;
    MobileAdsAdapterState state = MobileAdsAdapterState::NotReady;
    std::string description;
    int latencyMillis = 0;
};

struct MobileAdsInitStatus {
    std::vector<MobileAdsAdapterStatus> adapters;
};

struct MobileAdsRequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

struct MobileAdsRequest {
    std::map<std::string, std::string> extras;
};

enum class MobileAdsPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
template <>
struct EnumNames<MobileAdsPosition> {
    static constexpr EnumName<MobileAdsPosition> entries[] = {
        {MobileAdsPosition::Top, "Top"}, {MobileAdsPosition::Bottom, "Bottom"},
        {MobileAdsPosition::TopLeft, "TopLeft"}, {MobileAdsPosition::TopRight, "TopRight"},
        {MobileAdsPosition::BottomLeft, "BottomLeft"},
        {MobileAdsPosition::BottomRight, "BottomRight"}, {MobileAdsPosition::Center, "Center"}};
};

struct MobileAdsSize {
    enum class Kind { Fixed, AnchoredAdaptive };
    static constexpr int FullWidth = -1;
    Kind kind = Kind::Fixed;
    int width = 320;  // density-independent points, or FullWidth
    int height = 50;
    static MobileAdsSize Banner() { return {Kind::Fixed, 320, 50}; }
    static MobileAdsSize MediumRectangle() { return {Kind::Fixed, 300, 250}; }
    // The adaptive anchored banner for the current orientation; its height is the network's choice.
    static MobileAdsSize AnchoredAdaptiveForCurrentOrientation(int width) { return {Kind::AnchoredAdaptive, width, 0}; }
    bool operator==(const MobileAdsSize&) const = default;
};

struct MobileAdsReward {
    std::string type;
    double amount = 0;
};

// An image the network hands over for a native ad (it stands in for the platform's texture).
struct MobileAdsImage {
    std::string name;
    int width = 0;
    int height = 0;
    bool operator==(const MobileAdsImage&) const = default;
};

struct MobileAdsNativeAssets {
    std::string headline = "Local headline";
    std::string callToAction = "Install";
    std::string advertiser = "Local advertiser";
    MobileAdsImage icon{"native-icon", 128, 128};
    MobileAdsImage adChoicesLogo{"native-adchoices", 40, 40};
};

}  // namespace engine
