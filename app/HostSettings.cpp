#include "app/HostSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/EnumNames.h"
#include "engine/core/Settings.h"
#include "engine/device/AppEnvironment.h"
#include "engine/device/Reachability.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Screen.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

fs::path HomeFolder(const char* xdg, const char* fallback) {
    if (auto x = Env(xdg); !x.empty()) return x;
    if (auto h = Env("HOME"); !h.empty()) return fs::path(h) / fallback;
    return fs::temp_directory_path();
}

enum class Kind { String, Number, Integer, Bool, Object };

struct Known {
    const char* path;
    Kind kind;
};

// Every setting the host reads, with its type; the app's own settings are checked here too.
const Known kKnown[] = {
    {"dataFolder", Kind::String},      {"assetsFolder", Kind::String},      {"firstScene", Kind::String},
    {"platform", Kind::String},        {"packageId", Kind::String},         {"deviceId", Kind::String},
    {"packedFilesFolder", Kind::String},
    {"screen", Kind::Object},          {"screen/width", Kind::Integer},     {"screen/height", Kind::Integer},
    {"screen/dpi", Kind::Number},      {"screen/safeArea", Kind::Object},   {"screen/safeArea/x", Kind::Number},
    {"screen/safeArea/y", Kind::Number}, {"screen/safeArea/width", Kind::Number},
    {"screen/safeArea/height", Kind::Number},
    {"reachability", Kind::String},
    {"chat", Kind::Object},            {"chat/url", Kind::String},          {"chat/certificateFile", Kind::String},
    {"chat/passwordEnv", Kind::String}, {"chat/passwordFile", Kind::String}, {"chat/caFile", Kind::String},
    {"chat/connectTimeout", Kind::Number}, {"chat/totalTimeout", Kind::Number},
    {"footageBaseUrl", Kind::String},  {"storeUrl", Kind::String},          {"privacyUrl", Kind::String},
    {"shareAuthority", Kind::String},  {"decimalSeparator", Kind::String},
    {"ads", Kind::Object}, {"ads/mediationSdkKey", Kind::String},             {"attribution", Kind::Object},       {"attribution/devKeyEnv", Kind::String},
    {"remoteDefaultsFile", Kind::String}, {"frameRate", Kind::Integer},
};

bool HasKind(const json& v, Kind k) {
    switch (k) {
        case Kind::String: return v.is_string();
        case Kind::Number: return v.is_number();
        case Kind::Integer: return v.is_number_integer();
        case Kind::Bool: return v.is_boolean();
        case Kind::Object: return v.is_object();
    }
    return false;
}

// A kind as the message about a mistyped setting puts it.
struct KindWords {
    static constexpr engine::EnumName<Kind> entries[] = {
        {Kind::String, "a text"}, {Kind::Number, "a number"}, {Kind::Integer, "a whole number"},
        {Kind::Bool, "true or false"}, {Kind::Object, "an object"}};
};

const char* KindName(Kind k) { return engine::NameOf<Kind, KindWords>(k); }

}  // namespace

json HostSettings::Defaults() {
    fs::path source = RINGLET_SOURCE_DIR;
    fs::path certs = source / "tools" / "dev-certs";
    return {
        {"dataFolder", (HomeFolder("XDG_DATA_HOME", ".local/share") / "ringlet").string()},
        {"assetsFolder", (source / "assets").string()},
        {"firstScene", "Initialization"},
        {"platform", "Android"},
        {"packageId", "com.example.ringlet"},
        {"packedFilesFolder", certs.string()},
        {"screen", {{"width", 1080}, {"height", 2340}, {"dpi", 440.0}}},
        {"reachability", "auto"},
        {"chat", {{"url", "https://127.0.0.1:8443"}, {"certificateFile", "cert.pfx"},
                  {"passwordEnv", "RINGLET_CERT_PASSWORD"}, {"passwordFile", (certs / "cert-password").string()},
                  {"caFile", (certs / "ca.pem").string()}, {"connectTimeout", 10}, {"totalTimeout", 30}}},
        {"footageBaseUrl", "https://footage.ringlet.invalid/clips/"},
        {"storeUrl", "https://store.ringlet.invalid/details"},
        {"privacyUrl", "https://ringlet.invalid/privacy"},
        {"shareAuthority", "com.example.ringlet.fileprovider"},
        {"decimalSeparator", "."},
        {"frameRate", 60},
        // Keys of the development stand-ins; a real build puts its own here.
        {"ads", {{"mediationSdkKey", "development"}}},
        {"attribution", {{"devKeyEnv", "RINGLET_ATTRIBUTION_KEY"}}},
    };
}

std::vector<std::string> HostSettings::Validate(const json& settings) {
    std::vector<std::string> errors;
    for (const auto& k : kKnown) {
        auto p = json::json_pointer(std::string("/") + k.path);
        if (!settings.contains(p)) continue;
        const json& v = settings.at(p);
        if (!HasKind(v, k.kind))
            errors.push_back(std::string("Setting '") + k.path + "' must be " + KindName(k.kind) + ", not " + v.dump());
    }
    if (settings.contains("platform") && settings["platform"].is_string()) {
        if (!engine::ParseName<engine::Platform>(settings["platform"].get<std::string>()))
            errors.push_back("Setting 'platform' names no platform: " + settings["platform"].dump());
    }
    if (settings.contains("reachability") && settings["reachability"].is_string()) {
        auto r = settings["reachability"].get<std::string>();
        if (r != "auto" && !engine::Reachability::Parse(r))
            errors.push_back("Setting 'reachability' must be auto, Offline, MobileData or "
                             "LocalNetwork, not \"" + r + "\"");
    }
    return errors;
}

json HostSettings::Build(const std::string& settingsFile, const std::vector<std::string>& overrides,
                         std::vector<std::string>& errors) {
    json settings = Defaults();
    std::string file = settingsFile;
    if (file.empty()) file = Env("RINGLET_SETTINGS");
    bool optional = false;
    if (file.empty()) {
        file = (HomeFolder("XDG_CONFIG_HOME", ".config") / "ringlet" / "settings.json").string();
        optional = true;
    }
    if (!optional || fs::exists(file)) {
        std::ifstream in(file);
        if (!in) {
            errors.push_back("Cannot read the settings file " + file);
        } else {
            std::stringstream buf;
            buf << in.rdbuf();
            try {
                json fromFile = json::parse(buf.str());
                if (!fromFile.is_object()) errors.push_back("The settings file " + file + " is not a JSON object");
                else settings.merge_patch(fromFile);
            } catch (const std::exception& e) {
                errors.push_back("The settings file " + file + " is not valid JSON: " + e.what());
            }
        }
    }
    const std::pair<const char*, const char*> env[] = {{"RINGLET_DATA_FOLDER", "dataFolder"}, {"RINGLET_FIRST_SCENE", "firstScene"},
                                                       {"RINGLET_ASSETS", "assetsFolder"}, {"RINGLET_PLATFORM", "platform"}};
    for (auto [var, key] : env)
        if (auto v = Env(var); !v.empty()) settings[key] = v;
    for (const auto& o : overrides) {
        auto eq = o.find('=');
        if (eq == std::string::npos || eq == 0) {
            errors.push_back("--set takes PATH=VALUE, not " + o);
            continue;
        }
        std::string path = o.substr(0, eq), text = o.substr(eq + 1);
        json value;
        try {
            value = json::parse(text);  // numbers, booleans, objects
        } catch (const std::exception&) {
            value = text;  // anything else is text
        }
        settings[json::json_pointer("/" + path)] = value;
    }
    auto problems = Validate(settings);
    errors.insert(errors.end(), problems.begin(), problems.end());
    return settings;
}

bool HostSettings::Apply(const json& s, std::string& error) {
    fs::path data = s.value("dataFolder", "");
    std::error_code ec;
    fs::create_directories(data, ec);
    if (ec || !fs::is_directory(data)) {
        error = "Setting 'dataFolder': cannot create " + data.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    engine::Settings::Replace(s);
    engine::AppEnvironment::SetDataFolder(data);
    engine::AppEnvironment::SetIdentifier(s.value("packageId", "com.example.ringlet"));
    if (auto platform = engine::ParseName<engine::Platform>(s.value("platform", "Android")))
        engine::AppEnvironment::SetPlatform(*platform);
    engine::PrefStore::SetCurrent(std::make_shared<engine::PrefStore>(data));
    engine::SaveStore::SetCurrent(std::make_shared<engine::SaveStore>(data));
    const json& screen = s.at("screen");
    engine::ui::Screen::SetResolution(screen.value("width", 1080), screen.value("height", 2340));
    engine::ui::Screen::SetDpi(screen.value("dpi", 440.0f));
    if (screen.contains("safeArea")) {
        const json& a = screen["safeArea"];
        engine::ui::Screen::SetSafeArea({a.value("x", 0.0f), a.value("y", 0.0f), a.value("width", 0.0f), a.value("height", 0.0f)});
    }
    std::string reach = s.value("reachability", "auto");
    engine::Reachability::Set(reach == "auto" ? engine::Reachability::ReadMachine() : *engine::Reachability::Parse(reach));
    return true;
}
