#include "app/HostSettings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "app/StandInSettings.h"
#include "engine/core/EnumNames.h"
#include "engine/core/InputEcho.h"
#include "engine/core/JsonReading.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/device/AppEnvironment.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/PackedFiles.h"
#include "engine/device/Reachability.h"
#include "engine/device/SharedFileAccess.h"
#include "engine/store/PosixFileSystem.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Screen.h"
#include "foundation/core/UtilGame.h"
#include "services/ads/AdUnitIds.h"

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

enum class Kind { String, Number, Integer, Bool, Object, TextOrObject };

// The numbers a setting may take: at least `least` (more than it when `leastExcluded`), at most
// `most`.
struct Bound {
    double least = -std::numeric_limits<double>::infinity();
    bool leastExcluded = false;
    double most = std::numeric_limits<double>::infinity();
};

constexpr Bound kAny{};
constexpr Bound kPixels{1, false, 100000};    // a screen side
constexpr Bound kOffset{0, false, 100000};    // a position or size on the screen
constexpr Bound kDensity{0, true, 10000};     // dots per inch
constexpr Bound kTimeout{0, true, 86400};     // seconds, at most a day
constexpr Bound kFrameRate{1, false, 1000};
constexpr Bound kAnswerBytes{1, false, 1 << 30};  // the largest HTTPS answer kept, at most 1 GiB
constexpr Bound kDelay{0, false, 86400};          // seconds before a service answers, at most a day
constexpr Bound kSeed{0, false, 4294967295.0};    // a seed of the random draws, 32 bits

struct Known {
    const char* path;
    Kind kind;
    Bound bound = kAny;
};

// Every setting the host reads, with its type; the app's own settings are checked here too.
const Known kKnown[] = {
    {"dataFolder", Kind::String},      {"assetsFolder", Kind::String},      {"firstScene", Kind::String},
    {"platform", Kind::String},        {"packageId", Kind::String},         {"deviceId", Kind::String},
    {"packedFilesFolder", Kind::String},
    {"screen", Kind::Object},          {"screen/width", Kind::Integer, kPixels}, {"screen/height", Kind::Integer, kPixels},
    {"screen/dpi", Kind::Number, kDensity}, {"screen/safeArea", Kind::Object},
    {"screen/safeArea/x", Kind::Number, kOffset}, {"screen/safeArea/y", Kind::Number, kOffset},
    {"screen/safeArea/width", Kind::Number, kOffset}, {"screen/safeArea/height", Kind::Number, kOffset},
    {"reachability", Kind::String},
    {"chat", Kind::Object},            {"chat/url", Kind::String},          {"chat/certificateFile", Kind::String},
    {"chat/passwordEnv", Kind::String}, {"chat/passwordFile", Kind::String}, {"chat/caFile", Kind::String},
    {"chat/connectTimeout", Kind::Number, kTimeout}, {"chat/totalTimeout", Kind::Number, kTimeout},
    {"chat/maxAnswerBytes", Kind::Integer, kAnswerBytes},
    {"footageBaseUrl", Kind::String},  {"storeUrl", Kind::String},          {"privacyUrl", Kind::String},
    {"shareAuthority", Kind::String},  {"shareStoreUrl", Kind::String},     {"decimalSeparator", Kind::String},
    {"ads", Kind::Object},             {"ads/mediationSdkKey", Kind::String}, {"ads/testDeviceId", Kind::String},
    {AdUnitIds::kInterstitial.setting, Kind::String}, {AdUnitIds::kRewarded.setting, Kind::String},
    {AdUnitIds::kAdmobInterstitial.setting, Kind::String}, {AdUnitIds::kAdmobNormalInterstitial.setting, Kind::String},
    {AdUnitIds::kAdmobRewarded.setting, Kind::String}, {AdUnitIds::kBanner.setting, Kind::String},
    {AdUnitIds::kAdmobCollapsible.setting, Kind::String}, {AdUnitIds::kAdmobMrec.setting, Kind::String},
    {"remoteConfig", Kind::Object},    {"remoteConfig/valuesFile", Kind::String}, {"remoteConfig/fetch", Kind::String},
    {"remoteConfig/delay", Kind::Number, kDelay},
    {"attribution", Kind::Object},     {"attribution/devKeyEnv", Kind::String}, {"attribution/conversion", Kind::TextOrObject},
    {"attribution/mediaSource", Kind::String}, {"attribution/delay", Kind::Number, kDelay},
    {"consent", Kind::Object},         {"consent/scenario", Kind::String},
    {"frameRate", Kind::Integer, kFrameRate},
    {"quiz", Kind::Object},            {"quiz/seed", Kind::Integer, kSeed},
};

// Settings are shallow (three levels at most); a document nested deeper is a mistake or an
// attack, and copying it level by level would run the stack out.
constexpr int kMaxDepth = 8;

// One settings document as read: the document, or why there is none.
struct SettingsDocument {
    std::optional<json> doc;
    bool tooDeep = false;
    std::string why;
};

// Reads one settings document through the engine's JSON reading, refusing one nested deeper
// than kMaxDepth.
SettingsDocument ReadSettingsJson(const std::string& text) {
    SettingsDocument read;
    auto parsed = engine::JsonReading::Parse(text);
    if (parsed.refusal == engine::JsonReading::Refusal::NotJson) {
        read.why = parsed.detail;
    } else if (!parsed.Read() || engine::JsonReading::NestsDeeperThan(parsed.value, kMaxDepth)) {
        read.tooDeep = true;
        read.why = "it is nested more than " + std::to_string(kMaxDepth) + " levels deep";
    } else {
        read.doc = std::move(parsed.value);
    }
    return read;
}

// A value as a message about it shows it: as JSON, cut and with control bytes escaped.
std::string Shown(const json& v) { return engine::InputEcho::Of(v.dump(-1, ' ', false, json::error_handler_t::replace)); }

// A --set path: names of letters, digits, '_', '-' and '.', joined by '/'.
bool IsSettingPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) return false;
    for (unsigned char c : path)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.' && c != '/') return false;
    return true;
}

// Puts one --set value in place, making the objects on the way; false with `error` filled when a
// setting on the way holds something else than an object.
bool SetAt(json& settings, const std::string& path, json value, std::string& error) {
    json* at = &settings;
    std::string walked;
    for (const auto& name : engine::Text::Split(path, '/')) {
        if (at->is_null()) *at = json::object();
        if (!at->is_object()) {
            error = "Setting '" + walked + "' holds " + Shown(*at) + ", which has no member '" + name + "'";
            return false;
        }
        walked += (walked.empty() ? "" : "/") + name;
        at = &(*at)[name];
    }
    *at = std::move(value);
    return true;
}

// A name a shell could export: letters, digits and '_', not starting with a digit.
bool IsVariableName(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

bool HasKind(const json& v, Kind k) {
    switch (k) {
        case Kind::String: return v.is_string();
        case Kind::Number: return v.is_number();
        case Kind::Integer: return v.is_number_integer();
        case Kind::Bool: return v.is_boolean();
        case Kind::Object: return v.is_object();
        case Kind::TextOrObject: return v.is_string() || v.is_object();
    }
    return false;
}

// A kind as the message about a mistyped setting puts it.
struct KindWords {
    static constexpr engine::EnumName<Kind> entries[] = {
        {Kind::String, "a text"}, {Kind::Number, "a number"}, {Kind::Integer, "a whole number"},
        {Kind::Bool, "true or false"}, {Kind::Object, "an object"},
        {Kind::TextOrObject, "a text or an object"}};
};

const char* KindName(Kind k) { return engine::NameOf<Kind, KindWords>(k); }

// The development key of the mediation stand-in and the placeholder ad units of the app.
json AdsDefaults() {
    json ads = {{"mediationSdkKey", "development"}};
    for (const AdUnitIds::Unit& unit : {AdUnitIds::kInterstitial, AdUnitIds::kRewarded, AdUnitIds::kAdmobInterstitial,
                                        AdUnitIds::kAdmobNormalInterstitial, AdUnitIds::kAdmobRewarded, AdUnitIds::kBanner,
                                        AdUnitIds::kAdmobCollapsible, AdUnitIds::kAdmobMrec})
        ads[json::json_pointer(std::string("/") + unit.setting).back()] = unit.placeholder;
    return ads;
}

}  // namespace

json HostSettings::Defaults() {
    fs::path source = RINGLET_SOURCE_DIR;
    fs::path certs = source / "tools" / "dev-certs";
    return {
        {"dataFolder", (HomeFolder("XDG_DATA_HOME", ".local/share") / "ringlet").string()},
        {"assetsFolder", (source / "assets").string()},
        {"firstScene", "Loading"},
        {"platform", "Android"},
        {"packageId", "com.example.ringlet"},
        {"packedFilesFolder", certs.string()},
        {"screen", {{"width", 1080}, {"height", 2340}, {"dpi", 440.0}}},
        {"reachability", "auto"},
        {"chat", {{"url", "https://127.0.0.1:8443"}, {"certificateFile", "cert.pfx"},
                  {"passwordEnv", "RINGLET_CERT_PASSWORD"}, {"passwordFile", (certs / "cert-password").string()},
                  {"caFile", (certs / "ca.pem").string()}, {"connectTimeout", 10}, {"totalTimeout", 30}, {"maxAnswerBytes", 1 << 20}}},
        {"footageBaseUrl", "https://footage.ringlet.invalid/clips/"},
        {"storeUrl", "https://store.ringlet.invalid/details"},
        {"privacyUrl", "https://ringlet.invalid/privacy"},
        {"shareAuthority", "com.example.ringlet.fileprovider"},
        // The store page of the game that a shared screenshot challenges its receiver to.
        {"shareStoreUrl", "https://store.ringlet.invalid/details?id=com.example.cragweave"},
        {"decimalSeparator", "."},
        {"frameRate", 60},
        // Keys of the development stand-ins; a real build puts its own here.
        {"ads", AdsDefaults()},
        // The attribution component alone reads its developer key from this variable; the media
        // source is the one a scripted paid install reports.
        {"attribution", {{"devKeyEnv", "RINGLET_ATTRIBUTION_KEY"}, {"mediaSource", "googleadwords_int"}}},
    };
}

std::vector<std::string> HostSettings::Validate(const json& settings) {
    std::vector<std::string> errors;
    for (const auto& k : kKnown) {
        auto p = json::json_pointer(std::string("/") + k.path);
        if (!settings.contains(p)) continue;
        const json& v = settings.at(p);
        std::string setting = std::string("Setting '") + k.path + "' must be ";
        if (!HasKind(v, k.kind)) {
            errors.push_back(setting + KindName(k.kind) + ", not " + Shown(v));
            continue;
        }
        if (!v.is_number()) continue;
        double n = v.get<double>();
        const Bound& b = k.bound;
        auto number = [](double d) { return d == std::floor(d) ? std::to_string(static_cast<long long>(d)) : json(d).dump(); };
        if (b.leastExcluded ? !(n > b.least) : !(n >= b.least))
            errors.push_back(setting + (b.leastExcluded ? "more than " : "at least ") + number(b.least) + ", not " + Shown(v));
        else if (!(n <= b.most))
            errors.push_back(setting + "at most " + number(b.most) + ", not " + Shown(v));
    }
    for (const char* text : {"dataFolder", "assetsFolder", "firstScene", "deviceId", "decimalSeparator"})
        if (settings.contains(text) && settings[text].is_string() && settings[text].get<std::string>().empty())
            errors.push_back(std::string("Setting '") + text + "' must not be empty");
    if (auto p = json::json_pointer("/attribution/devKeyEnv"); settings.contains(p) && settings.at(p).is_string() &&
                                                                !IsVariableName(settings.at(p).get<std::string>()))
        errors.push_back("Setting 'attribution/devKeyEnv' must name an environment variable (letters, digits and '_', "
                         "not starting with a digit), not " + Shown(settings.at(p)));
    if (settings.contains("platform") && settings["platform"].is_string()) {
        if (!engine::ParseName<engine::Platform>(settings["platform"].get<std::string>()))
            errors.push_back("Setting 'platform' names no platform: " + Shown(settings["platform"]));
    }
    if (settings.contains("reachability") && settings["reachability"].is_string()) {
        auto r = settings["reachability"].get<std::string>();
        if (r != "auto" && !engine::Reachability::Parse(r))
            errors.push_back("Setting 'reachability' must be auto, Offline, MobileData or "
                             "LocalNetwork, not " + Shown(settings["reachability"]));
    }
    StandInSettings::Read(settings, errors);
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
            errors.push_back("Cannot read the settings file " + engine::InputEcho::Of(file));
        } else {
            std::stringstream buf;
            buf << in.rdbuf();
            auto read = ReadSettingsJson(buf.str());
            if (!read.doc) errors.push_back("The settings file " + engine::InputEcho::Of(file) + " is not valid JSON: " + read.why);
            else if (!read.doc->is_object()) errors.push_back("The settings file " + engine::InputEcho::Of(file) + " is not a JSON object");
            else settings.merge_patch(*read.doc);
        }
    }
    const std::pair<const char*, const char*> env[] = {{"RINGLET_DATA_FOLDER", "dataFolder"}, {"RINGLET_FIRST_SCENE", "firstScene"},
                                                       {"RINGLET_ASSETS", "assetsFolder"}, {"RINGLET_PLATFORM", "platform"}};
    for (auto [var, key] : env)
        if (auto v = Env(var); !v.empty()) settings[key] = v;
    for (const auto& o : overrides) {
        auto eq = o.find('=');
        if (eq == std::string::npos || eq == 0) {
            errors.push_back("--set takes PATH=VALUE, not " + engine::InputEcho::Of(o));
            continue;
        }
        std::string path = o.substr(0, eq), text = o.substr(eq + 1);
        if (!IsSettingPath(path)) {
            errors.push_back("--set " + engine::InputEcho::Of(path) +
                             ": a setting path is names of letters, digits, '_', '-' or '.' joined by '/'");
            continue;
        }
        // Numbers, booleans and objects are JSON; anything else is text, but a JSON document
        // nested too deep is refused, not taken for text.
        auto read = ReadSettingsJson(text);
        if (read.tooDeep) {
            errors.push_back("Setting '" + path + "' from --set: " + read.why);
            continue;
        }
        std::string error;
        if (!SetAt(settings, path, read.doc ? std::move(*read.doc) : json(text), error)) errors.push_back(error);
    }
    auto problems = Validate(settings);
    errors.insert(errors.end(), problems.begin(), problems.end());
    return settings;
}

bool HostSettings::Apply(const json& s, std::string& error) {
    const json screen = s.value("screen", json::object());
    try {
        engine::ui::Screen::SetResolution(screen.value("width", 1080), screen.value("height", 2340));
        engine::ui::Screen::SetDpi(screen.value("dpi", 440.0f));
        if (screen.contains("safeArea")) {
            const json& a = screen["safeArea"];
            engine::ui::Screen::SetSafeArea({a.value("x", 0.0f), a.value("y", 0.0f), a.value("width", 0.0f), a.value("height", 0.0f)});
        }
    } catch (const std::invalid_argument& e) {
        error = std::string("Setting 'screen': ") + e.what();
        return false;
    }
    fs::path data = s.value("dataFolder", "");
    int failure = engine::PosixFileSystem::Shared()->CreateDirectories(data);
    std::error_code ec;
    if (failure != 0 || !fs::is_directory(data, ec)) {
        error = "Setting 'dataFolder': cannot create " + engine::InputEcho::Of(data.string()) +
                (failure != 0 ? std::string(": ") + std::strerror(failure) : "");
        return false;
    }
    engine::Settings::Replace(s);
    engine::AppEnvironment::SetDataFolder(data);
    // As the package declares its file provider: files of the data folder may be shared.
    engine::SharedFileAccess::Declare(s.value("shareAuthority", ""), {{"files", fs::absolute(data)}});
    // The files packed with the app, the chat's client certificate among them.
    engine::PackedFiles::SetFolder(s.value("packedFilesFolder", ""));
    engine::AppEnvironment::SetIdentifier(s.value("packageId", "com.example.ringlet"));
    engine::DeviceInfo::SetUniqueIdentifier(s.value("deviceId", ""));
    UtilGame::SetDecimalSeparator(s.value("decimalSeparator", "."));
    if (auto platform = engine::ParseName<engine::Platform>(s.value("platform", "Android")))
        engine::AppEnvironment::SetPlatform(*platform);
    engine::PrefStore::SetCurrent(std::make_shared<engine::PrefStore>(data));
    engine::SaveStore::SetCurrent(std::make_shared<engine::SaveStore>(data));
    std::string reach = s.value("reachability", "auto");
    engine::Reachability::Set(reach == "auto" ? engine::Reachability::ReadMachine() : *engine::Reachability::Parse(reach));
    return true;
}
