#pragma once
#include <string>

namespace engine {

// The device's unique identifier: the setting when one is given, otherwise 32 hexadecimal digits
// made once and kept in the file "device_id" of the app's data folder, so every run of the app on
// this machine sends the same one. Thread-safe.
class DeviceInfo {
public:
    static constexpr const char* kFileName = "device_id";

    static std::string UniqueIdentifier();
    // The setting; an empty text clears it.
    static void SetUniqueIdentifier(std::string id);
    // Forgets the setting and the identifier read (the file stays).
    static void Reset();
};

}  // namespace engine
