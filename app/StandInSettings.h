#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/AttributionTypes.h"
#include "engine/sdk/ConsentTypes.h"
#include "engine/sdk/RemoteConfigTypes.h"

// The remote-configuration, attribution and consent stand-ins as the host's settings script them;
// a setting that is absent leaves the stand-in's own default.
//   remoteConfig/valuesFile   a JSON object of the values the server serves
//   remoteConfig/fetch        how fetches end: success, pending, throttled, error, cancelled,
//                             faulted or never
//   remoteConfig/delay        seconds before a fetch answers
//   attribution/conversion    the conversion data after the start: organic, paid (from
//                             attribution/mediaSource), none, or a JSON object (or its text)
//   attribution/delay         seconds from the start to the conversion data
//   consent/scenario          not-required, given-earlier, offline, form-required or never-answers
//   deviceId                  the attribution service's device identifier too
// The types and ranges are checked with the other settings (HostSettings); this reads the words.
struct StandInSettings {
    engine::RemoteConfigSettings remoteConfig;
    engine::AttributionSettings attribution;
    engine::ConsentSettings consent;

    // Every setting that cannot be used adds one message naming it to `errors`.
    static StandInSettings Read(const nlohmann::json& settings, std::vector<std::string>& errors);
};
