#pragma once
#include <cstdint>
#include <string>

#include "services/remoteconfig/EnumRemoteVariable.h"

// The remote values the banner side reads, with the cautious answer while there is no remote
// configuration: switches off, durations 0, texts empty. Durations below 0 count as 0, so a
// mistyped remote value never makes a timed loop wait a negative time.
class AdsRemote {
public:
    static bool IsOn(EnumRemoteVariable key);
    static double Seconds(EnumRemoteVariable key);
    static std::int64_t Long(EnumRemoteVariable key);
    static double Number(EnumRemoteVariable key);
    static std::string Text(EnumRemoteVariable key);
};
