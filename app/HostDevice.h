#pragma once
#include <filesystem>
#include <string>

#include "app/HostServices.h"
#include "app/Transcript.h"

// The phone's conditions that a script changes while the app runs: the ad networks filling or
// failing every load, the chat backend up, slow or down, and the camera permission as the user
// sets it in the phone's settings. The phone keeps that permission across starts (in the data
// folder, beside the app's own files), and the app sees a change only at its next start, as a
// phone restarts an app whose permissions changed.
class HostDevice {
public:
    static constexpr const char* kPermissionsFile = "phone-permissions.json";

    HostDevice(HostServices& services, Transcript& transcript, std::filesystem::path dataFolder);

    // Gives the permission stand-in what the phone kept, before the app starts.
    void ApplyKeptPermissions();

    // Each answers an empty text when done, else why the argument cannot be used.
    std::string Ads(const std::string& argument);     // fill | fail
    std::string Chat(const std::string& word, const std::string& seconds);  // up | down | slow SECONDS
    std::string Camera(const std::string& argument);  // granted | refused

private:
    std::filesystem::path PermissionsPath() const { return _dataFolder / kPermissionsFile; }

    HostServices& _services;
    Transcript& _transcript;
    std::filesystem::path _dataFolder;
};
