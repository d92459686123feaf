#include "engine/sdk/AttributionStandIn.h"

#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// "1780000000000-1234567890123456789": milliseconds since 1970, a dash, 19 random digits. The
// digits come from the system, not from the engine's generator, so the app's draws stay its own.
std::string MakeDeviceId() {
    std::random_device rd;
    std::string digits;
    for (int i = 0; i < 19; ++i) digits += static_cast<char>('0' + rd() % 10);
    auto ms = static_cast<long long>(Clock::Get().UtcNow().ToUnixSeconds() * 1000);
    return std::to_string(ms) + "-" + digits;
}

const char* CallbackName(int kind) {
    static const char* names[] = {"onConversionDataSuccess", "onConversionDataFail", "onAppOpenAttribution",
                                  "onAppOpenAttributionFailure"};
    return names[kind];
}

}  // namespace

AttributionStandIn::AttributionStandIn(AttributionSettings settings)
    : SdkStandInBase("Attribution"), _settings(std::move(settings)) {
    if (_settings.deviceId.empty()) _settings.deviceId = MakeDeviceId();
}

void AttributionStandIn::InitSdk(const std::string& devKey, const std::string& appId, AttributionCallbacks receiver) {
    // The key itself never reaches the log.
    _log->Call("InitSdk", {devKey.empty() ? "devKey=(empty)" : "devKey=(set)", appId});
    _devKey = devKey;
    _appId = appId;
    _receiver = std::move(receiver);
    _initialised = true;
}

void AttributionStandIn::StartSdk() {
    _log->Call("StartSdk");
    if (_started) {
        _log->Note("StartSdkIgnored", {"started"});
        return;
    }
    if (!_initialised || _devKey.empty()) {
        _log->Note("StartSdkRefused", {_initialised ? "no developer key" : "not initialised"});
        Log::Error(_initialised ? "The attribution service has no developer key and does not start."
                                : "The attribution service was started before it was initialised.");
        return;
    }
    _started = true;
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& [kind, payload] : waiting) {
        Later({}, [kind = kind, payload = payload](AttributionStandIn& self) { self.Hand(kind, payload); });
    }
    if (!_scripted && _settings.conversionDataOnStart) {
        std::string json = *_settings.conversionDataOnStart;
        Later(_settings.conversionDelay, [json](AttributionStandIn& self) {
            // A test may have scripted its own delivery meanwhile; then that one stands.
            if (!self._scripted) self.Hand(Kind::Success, json);
        });
    }
}

void AttributionStandIn::Deliver(Kind kind, std::string payload, SdkDelay delay) {
    _scripted = true;
    std::weak_ptr<AttributionStandIn> weak = weak_from_this();
    SdkScheduler::Schedule(delay, [weak, kind, payload = std::move(payload)] {
        if (auto self = weak.lock()) self->Arrive(kind, payload);
    });
}

void AttributionStandIn::Arrive(Kind kind, const std::string& payload) {
    if (!_started) {
        _log->Note("DeliveryWaitsForStart", {CallbackName(static_cast<int>(kind))});
        _waiting.emplace_back(kind, payload);
        return;
    }
    Hand(kind, payload);
}

void AttributionStandIn::Hand(Kind kind, const std::string& payload) {
    const auto* target = &_receiver.onConversionDataSuccess;
    switch (kind) {
        case Kind::Success: break;
        case Kind::Failure: target = &_receiver.onConversionDataFail; break;
        case Kind::AppOpen: target = &_receiver.onAppOpenAttribution; break;
        case Kind::AppOpenFailure: target = &_receiver.onAppOpenAttributionFailure; break;
    }
    _log->Callback(CallbackName(static_cast<int>(kind)), {payload});
    if (target->IsAlive()) {
        auto handler = *target;  // the receiver may be replaced while it runs
        handler(payload);
    }
}

void AttributionStandIn::WriteLog(const std::string& method, const std::string& text) {
    _log->Call("WriteLog", {method, text});
    _logLines.emplace_back(method, text);
}

void AttributionStandIn::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::vector<std::string> args{name};
    for (auto& [k, v] : values) args.push_back(k + "=" + v);
    _log->Call("SendEvent", args);
    _events.push_back({name, values});
}

void AttributionStandIn::StartAdRevenue(const std::vector<RevenueNetwork>& mediationNetworks) {
    std::vector<std::string> args;
    for (auto n : mediationNetworks) args.push_back(NameOf(n));
    _log->Call("StartAdRevenue", args);
    _revenueStarted = true;
    _revenueNetworks = mediationNetworks;
}

void AttributionStandIn::LogAdRevenue(const AttributionAdRevenue& revenue) {
    _log->Call("LogAdRevenue", {revenue.monetizationNetwork, NameOf(revenue.mediationNetwork),
                                revenue.currencyIsoCode, Format("{0}", revenue.eventRevenue)});
    if (!_revenueStarted) _log->Note("AdRevenueBeforeStart");
    _revenues.push_back(revenue);
}

std::vector<std::string> AttributionStandIn::EventNames() const {
    std::vector<std::string> out;
    for (auto& e : _events) out.push_back(e.name);
    return out;
}

}  // namespace engine
