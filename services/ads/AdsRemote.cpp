/*
 * Looks up the RemoteConfigControl instance on each read and keeps no pointer to it, so a control
 * that appears later is picked up.
 */
#include "services/ads/AdsRemote.h"

#include <algorithm>

#include "services/remoteconfig/RemoteConfigControl.h"

bool AdsRemote::IsOn(EnumRemoteVariable key) {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    return remote && remote->GetBool(key);
}

// Clamped as an integer before the conversion: -5 gives 0.0.
double AdsRemote::Seconds(EnumRemoteVariable key) { return static_cast<double>(std::max<std::int64_t>(0, Long(key))); }

std::int64_t AdsRemote::Long(EnumRemoteVariable key) {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    return remote ? remote->GetLong(key) : 0;
}

double AdsRemote::Number(EnumRemoteVariable key) {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    return remote ? remote->GetDouble(key) : 0.0;
}

// A missing control and a key without text both end as nullopt, so one fallback serves both.
std::string AdsRemote::Text(EnumRemoteVariable key) {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    return (remote ? remote->GetText(key) : std::nullopt).value_or("");
}
