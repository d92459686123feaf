#pragma once
#include <string>

// The footage server's base address, which every clip address starts with: an HTTPS folder
// ending in "/", read from the "footageBaseUrl" setting at every call.
class Contants {
public:
    static constexpr const char* kRootUrlSetting = "footageBaseUrl";
    static std::string RootUrl();
};
