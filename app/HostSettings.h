#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The host program's settings: defaults that make the app run on a fresh machine, then the
// settings file (--settings FILE, else $RINGLET_SETTINGS, else ~/.config/ringlet/settings.json if
// it exists), then the environment (RINGLET_DATA_FOLDER, RINGLET_FIRST_SCENE, RINGLET_ASSETS,
// RINGLET_PLATFORM), then --set PATH=VALUE arguments. Every known setting is checked for its
// type and, for numbers, its range; a document nested deeper than settings ever are is refused.
// A problem is one message naming the setting, and the program does not start.
class HostSettings {
public:
    static nlohmann::json Defaults();
    // Answers the merged settings, or fills `errors`.
    static nlohmann::json Build(const std::string& settingsFile, const std::vector<std::string>& overrides,
                                std::vector<std::string>& errors);
    static std::vector<std::string> Validate(const nlohmann::json& settings);
    // Puts the settings into the engine: data folder and stores, platform, screen, reachability,
    // device identifier, the decimal separator of the user's locale, the app's settings table.
    static bool Apply(const nlohmann::json& settings, std::string& error);
};
