#pragma once
#include <string>

// One step of an ad request, counted by both services in this order: the attribution event
// "af_" + step without values, then the analytics ad event with the request's placement and an
// empty error.
class AdsAnalyticsStep {
public:
    static void Log(const std::string& step, const std::string& placement);
};
