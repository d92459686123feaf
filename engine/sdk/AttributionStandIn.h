#pragma once
#include <atomic>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/SdkStandInBase.h"

namespace engine {

// The attribution service on Linux. After its start it delivers the settings' conversion data
// (organic, a few seconds later) unless a test scripted deliveries of its own; it records every
// event, revenue record and log line. Create it with std::make_shared.
class AttributionStandIn : public IAttributionSdk, public SdkStandInBase<AttributionStandIn> {
public:
    explicit AttributionStandIn(AttributionSettings settings = {});

    void InitSdk(const std::string& devKey, const std::string& appId, AttributionCallbacks receiver) override;
    void StartSdk() override;
    void WriteLog(const std::string& method, const std::string& text) override;
    std::string GetDeviceId() const override { return _settings.deviceId; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void StartAdRevenue(const std::vector<RevenueNetwork>& mediationNetworks) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue) override;

    // ---- Test controls (safe from any thread) ----
    // Each reaches the receiver after the delay, on the main thread; one that falls due before
    // the start waits for it. Any of them replaces the settings' delivery on start.
    void DeliverConversionData(std::string json, SdkDelay delay = {}) { Deliver(Kind::Success, std::move(json), delay); }
    void DeliverConversionFailure(std::string error, SdkDelay delay = {}) { Deliver(Kind::Failure, std::move(error), delay); }
    void DeliverAppOpenAttribution(std::string json, SdkDelay delay = {}) { Deliver(Kind::AppOpen, std::move(json), delay); }
    void DeliverAppOpenAttributionFailure(std::string error, SdkDelay delay = {}) {
        Deliver(Kind::AppOpenFailure, std::move(error), delay);
    }

    // ---- What a test sees (main thread) ----
    bool IsStarted() const { return _started; }
    bool HasDevKey() const { return !_devKey.empty(); }
    const std::string& AppId() const { return _appId; }
    const std::vector<AttributionEvent>& Events() const { return _events; }
    std::vector<std::string> EventNames() const;
    const std::vector<AttributionAdRevenue>& AdRevenues() const { return _revenues; }
    const std::vector<std::pair<std::string, std::string>>& LogLines() const { return _logLines; }
    const std::vector<RevenueNetwork>& AdRevenueNetworks() const { return _revenueNetworks; }
    bool IsAdRevenueStarted() const { return _revenueStarted; }

private:
    enum class Kind { Success, Failure, AppOpen, AppOpenFailure };
    void Deliver(Kind kind, std::string payload, SdkDelay delay);
    void Arrive(Kind kind, const std::string& payload);
    void Hand(Kind kind, const std::string& payload);

    AttributionSettings _settings;
    std::string _devKey;
    std::string _appId;
    AttributionCallbacks _receiver;
    bool _initialised = false;
    bool _started = false;
    bool _revenueStarted = false;
    std::atomic<bool> _scripted{false};
    std::vector<std::pair<Kind, std::string>> _waiting;
    std::vector<AttributionEvent> _events;
    std::vector<AttributionAdRevenue> _revenues;
    std::vector<std::pair<std::string, std::string>> _logLines;
    std::vector<RevenueNetwork> _revenueNetworks;
};

}  // namespace engine
