#include "app/HostServices.h"

#include "engine/core/Text.h"
#include "engine/device/Permissions.h"
#include "engine/loop/FrameHooks.h"
#include "engine/media/FootageCatalog.h"
#include "engine/media/CameraFeed.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/MobileAdsStandIn.h"
#include "engine/sdk/NotificationsSdk.h"
#include "engine/sdk/NotificationsStandIn.h"
#include "engine/sdk/ReviewService.h"
#include "engine/sdk/ReviewStandIn.h"

namespace {

using engine::SdkLogEntry;
using engine::SdkLogKind;

bool AnyOf(const std::string& name, std::initializer_list<const char*> parts) {
    for (auto* p : parts)
        if (engine::Text::Contains(name, p)) return true;
    return false;
}

template <class StandIn, class Filter>
void Follow(StandIn* s, Transcript& t, const char* kind, Filter keep) {
    if (!s) return;
    s->CallLog().OnEntry += [&t, kind, keep](const SdkLogEntry& e) {
        if (keep(e)) t.Line(kind, e.ToString());
    };
}

}  // namespace

HostServices::HostServices(const nlohmann::json& settings, Transcript& transcript) : _transcript(transcript) {
    engine::FootageCatalog::SetUnknownAddresses(engine::FootageCatalog::UnknownAddresses::PlayDefault);
    engine::CameraFeed::SetPermissionCheck(
        [] { return engine::Permissions::HasUserAuthorized(engine::Permissions::kCamera); });
    _permissionHook = engine::FrameHooks::Add(engine::FramePhase::Queue, [] { engine::Permissions::OnFrame(); });

    engine::MediationSettings mediation;
    mediation.sdkKey = settings.value(nlohmann::json::json_pointer("/ads/mediationSdkKey"), std::string());
    auto mediationSdk = std::make_shared<engine::MediationStandIn>(mediation);
    engine::MediationSdk::Set(mediationSdk);
    auto mobileAds = std::make_shared<engine::MobileAdsStandIn>();
    engine::MobileAdsSdk::Set(mobileAds);
    auto analytics = std::make_shared<engine::AnalyticsStandIn>();
    engine::AnalyticsSdk::Set(analytics);
    auto notifications = std::make_shared<engine::NotificationsStandIn>();
    engine::NotificationsSdk::Set(notifications);
    auto review = std::make_shared<engine::ReviewStandIn>();
    engine::ReviewService::Set(review);

    auto adShown = [](const SdkLogEntry& e) {
        return e.kind == SdkLogKind::Callback && AnyOf(e.name, {"Displayed", "Hidden", "Reward", "Opened", "Closed", "Failed"});
    };
    Follow(mediationSdk.get(), _transcript, "ad", adShown);
    Follow(mobileAds.get(), _transcript, "ad", adShown);
    Follow(analytics.get(), _transcript, "analytics",
           [](const SdkLogEntry& e) { return e.kind == SdkLogKind::Call && AnyOf(e.name, {"LogEvent", "SetUserProperty"}); });
    Follow(notifications.get(), _transcript, "notification",
           [](const SdkLogEntry& e) { return e.kind == SdkLogKind::Call && AnyOf(e.name, {"Schedule", "Cancel"}); });
    Follow(review.get(), _transcript, "review", [](const SdkLogEntry& e) { return e.kind == SdkLogKind::Callback; });
}

HostServices::~HostServices() { engine::FrameHooks::Remove(_permissionHook); }
