#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// One ad event of the native-banner overlay, read from the JSON object the plug-in sends; its
// keys are the field names. A key that is absent or null keeps the field's default.
struct AdEventData {
    std::string eventName;
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    std::int32_t precisionType = 0;
    std::string errorCode;
    std::string message;

    // Throws std::invalid_argument, naming what is wrong, for a text that is no JSON object, or
    // whose "eventName", "currencyCode", "valueMicros" or "precisionType" has the wrong type or
    // does not fit its field. "errorCode" and "message" take any value, a non-text as its JSON.
    static AdEventData FromJson(const std::string& json);
};
