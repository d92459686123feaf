#include "app/HostServices.h"

#include <cstdlib>

#include "app/StandInSettings.h"
#include "engine/core/InputEcho.h"
#include "engine/core/Text.h"
#include "engine/device/Permissions.h"
#include "engine/loop/FrameHooks.h"
#include "engine/media/FootageCatalog.h"
#include "engine/media/CameraFeed.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/AttributionStandIn.h"
#include "engine/sdk/ConsentService.h"
#include "engine/sdk/ConsentStandIn.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/MobileAdsStandIn.h"
#include "engine/sdk/NotificationsSdk.h"
#include "engine/sdk/NotificationsStandIn.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/sdk/ReviewService.h"
#include "engine/sdk/ReviewStandIn.h"

namespace {

using engine::SdkLogEntry;
using engine::SdkLogKind;

// Matches parts of names, not whole names: "Fetch" finds both Fetch and FetchDone.
bool AnyOf(const std::string& name, std::initializer_list<const char*> parts) {
    for (auto* p : parts)
        if (engine::Text::Contains(name, p)) return true;
    return false;
}

// "Name(arg, arg)", each argument as a message shows outside text: a long conversion data or a
// server value cut short, control bytes escaped.
std::string Shown(const SdkLogEntry& e) {
    std::string text = e.name + "(";
    for (std::size_t i = 0; i < e.args.size(); ++i) text += (i ? ", " : "") + engine::InputEcho::Of(e.args[i]);
    return text + ")";
}

template <class StandIn, class Filter>
void Follow(StandIn* s, Transcript& t, const char* kind, Filter keep) {
    if (!s) return;
    s->CallLog().OnEntry += [&t, kind, keep](const SdkLogEntry& e) {
        if (keep(e)) t.Line(kind, Shown(e));
    };
}

}  // namespace

HostServices::HostServices(const nlohmann::json& settings, Transcript& transcript) : _transcript(transcript) {
    engine::FootageCatalog::SetUnknownAddresses(engine::FootageCatalog::UnknownAddresses::PlayDefault);
    engine::CameraFeed::SetPermissionCheck(
        [] { return engine::Permissions::HasUserAuthorized(engine::Permissions::kCamera); });
    // The id is kept because the destructor needs it to remove the hook.
    _permissionHook = engine::FrameHooks::Add(engine::FramePhase::Queue, [] { engine::Permissions::OnFrame(); });

    engine::MediationSettings mediation;
    // The pointer reaches the nested setting in one step and gives an empty text when the path is
    // absent.
    mediation.sdkKey = settings.value(nlohmann::json::json_pointer("/ads/mediationSdkKey"), std::string());
    auto mediationSdk = _mediation = std::make_shared<engine::MediationStandIn>(mediation);
    engine::MediationSdk::Set(mediationSdk);
    auto mobileAds = _mobileAds = std::make_shared<engine::MobileAdsStandIn>();
    engine::MobileAdsSdk::Set(mobileAds);
    auto analytics = std::make_shared<engine::AnalyticsStandIn>();
    engine::AnalyticsSdk::Set(analytics);
    auto notifications = std::make_shared<engine::NotificationsStandIn>();
    engine::NotificationsSdk::Set(notifications);
    auto review = std::make_shared<engine::ReviewStandIn>();
    engine::ReviewService::Set(review);
    std::vector<std::string> unused;  // the settings were checked before the host started
    StandInSettings scripted = StandInSettings::Read(settings, unused);
    auto remoteConfig = std::make_shared<engine::RemoteConfigStandIn>(scripted.remoteConfig);
    engine::RemoteConfig::Set(remoteConfig);
    auto attribution = std::make_shared<engine::AttributionStandIn>(scripted.attribution);
    engine::AttributionSdk::Set(attribution);
    auto consent = std::make_shared<engine::ConsentStandIn>(scripted.consent);
    engine::ConsentService::Set(consent);

    // What a person notices of the ad networks: their start and every full-screen ad.
    auto adShown = [](const SdkLogEntry& e) {
        // Of the calls only the start of a network passes. Callbacks pass by the parts of their
        // names below, so "Failed" lets through the failure of any step that has it in its name.
        if (e.kind == SdkLogKind::Call) return AnyOf(e.name, {"InitializeSdk", "Initialize"});
        return e.kind == SdkLogKind::Callback &&
               AnyOf(e.name, {"SdkInitialized", "InitializeDone", "Displayed", "Hidden", "Reward", "Opened", "Closed", "Failed"});
    };
    Follow(mediationSdk.get(), _transcript, "ad", adShown);
    Follow(mobileAds.get(), _transcript, "ad", adShown);
    Follow(analytics.get(), _transcript, "analytics",
           [](const SdkLogEntry& e) { return e.kind == SdkLogKind::Call && AnyOf(e.name, {"LogEvent", "SetUserProperty"}); });
    Follow(notifications.get(), _transcript, "notification",
           [](const SdkLogEntry& e) { return e.kind == SdkLogKind::Call && AnyOf(e.name, {"Schedule", "SendNotification", "Cancel"}); });
    Follow(review.get(), _transcript, "review", [](const SdkLogEntry& e) { return e.kind == SdkLogKind::Callback; });
    Follow(remoteConfig.get(), _transcript, "remote config", [](const SdkLogEntry& e) {
        // Calls and callbacks both pass, so a fetch shows twice: as Fetch when it is asked for and
        // as FetchDone when it is answered.
        return e.kind != SdkLogKind::Note && AnyOf(e.name, {"Fetch", "Activate"});
    });
    // The developer key never reaches the call log, so never the transcript.
    Follow(attribution.get(), _transcript, "attribution", [](const SdkLogEntry& e) {
        // Every callback passes, including the conversion data; entries of other kinds pass only
        // for the two steps that start the service.
        return e.kind == SdkLogKind::Callback || AnyOf(e.name, {"InitSdk", "StartSdk"});
    });
    Follow(consent.get(), _transcript, "consent", [](const SdkLogEntry& e) { return e.kind != SdkLogKind::Note; });

    // Only whether the variable holds a key: the key itself is the attribution component's alone.
    std::string keyVariable = settings.value(nlohmann::json::json_pointer("/attribution/devKeyEnv"), std::string());
    // An empty variable name is not looked up. A variable that is set but empty counts as no key,
    // just like one that is not set.
    const char* key = keyVariable.empty() ? nullptr : std::getenv(keyVariable.c_str());
    if (!key || !*key)
        _transcript.Line("attribution", "no developer key in $" + keyVariable + "; the service will not start");
}

HostServices::~HostServices() { engine::FrameHooks::Remove(_permissionHook); }

void HostServices::SetAdsFill(bool fills) {
    // The delay the stand-ins' own settings give a load.
    const engine::SdkDelay delay = engine::MediationSettings{}.load.delay;
    // Both networks get the same outcome and the same delay, taken from freshly made mediation
    // settings, so switching between fill and fail changes how a load ends but not how long it
    // takes.
    _mediation->SetUsualLoad(fills ? engine::MediationLoadScript::Loaded(delay) : engine::MediationLoadScript::Failed(delay));
    _mobileAds->SetUsualLoad(fills ? engine::MobileAdsLoadScript::Loaded(delay) : engine::MobileAdsLoadScript::Failed(delay));
}
