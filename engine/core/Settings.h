#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The app's settings (server addresses, file locations, identifiers, switches): one JSON object
// that the host program fills from its settings file and the environment. Keys are paths with
// "/" between levels ("chat/url"). A missing key, or a value of another type, gives the default.
// Values that would nest the settings deeper than JsonReading allows are refused with an error.
class Settings {
public:
    static void Replace(nlohmann::json values);
    static const nlohmann::json& All();
    static bool Has(const std::string& path);
    static void Set(const std::string& path, nlohmann::json value);
    static std::optional<nlohmann::json> Find(const std::string& path);

    static std::string GetString(const std::string& path, const std::string& fallback = "");
    static double GetNumber(const std::string& path, double fallback = 0);
    static bool GetBool(const std::string& path, bool fallback = false);
    static void Reset();
};

}  // namespace engine
