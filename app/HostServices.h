#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Transcript.h"

namespace engine {
class MediationStandIn;
class MobileAdsStandIn;
}  // namespace engine

// The phone's services as the host provides them: the SDK stand-ins with their host defaults,
// the keys from the settings and the answers the settings script (StandInSettings), footage that
// plays whatever its address, the camera behind its permission, permission answers ticking with
// the frames, and every ad, analytics event, notification, review, remote fetch, attribution
// start and conversion, and consent step shown in the transcript.
class HostServices {
public:
    HostServices(const nlohmann::json& settings, Transcript& transcript);
    ~HostServices();
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    // Both ad networks fill every later load (as the host starts them: after a second), or fail
    // every later load with their no-fill error.
    void SetAdsFill(bool fills);

private:
    Transcript& _transcript;
    std::shared_ptr<engine::MediationStandIn> _mediation;
    std::shared_ptr<engine::MobileAdsStandIn> _mobileAds;
    int _permissionHook = 0;
};
