/*
 * Turns the host's JSON settings into the settings of three engine services: remote config,
 * attribution and consent. Read passes one error list through a reader for each, and a reader adds
 * a message for a bad value and carries on, so one pass can report several problems. Values of the
 * wrong JSON type are mostly passed over in silence, because the type check reports them. The
 * tables of words serve twice, to look up a choice and to list the choices in the message when the
 * lookup fails.
 */
#include "app/StandInSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/InputEcho.h"
#include "engine/core/JsonReading.h"

namespace {

using json = nlohmann::json;

// A throttled fetch may be tried again this long after the start, as the service's own window.
constexpr double kThrottleHours = 1;

// The setting at `path` when it is a text (a number), else none: the type check names the rest.
const json* TextAt(const json& settings, const char* path) {
    // The slash in a setting's name walks into nested objects: "remoteConfig/fetch" becomes the
    // pointer "/remoteConfig/fetch". The result points into `settings`, so it is good only as long
    // as that document lives unchanged.
    auto pointer = json::json_pointer(std::string("/") + path);
    return settings.contains(pointer) && settings.at(pointer).is_string() ? &settings.at(pointer) : nullptr;
}

std::optional<double> NumberAt(const json& settings, const char* path) {
    auto pointer = json::json_pointer(std::string("/") + path);
    // Whole numbers and fractions both pass. An absent number stays distinct from 0, so a delay of
    // 0 can be set.
    if (!settings.contains(pointer) || !settings.at(pointer).is_number()) return std::nullopt;
    return settings.at(pointer).get<double>();
}

std::string Quoted(const std::string& word) { return "\"" + engine::InputEcho::Of(word) + "\""; }

// The words of a setting, joined for its message: "a, b or c".
template <class Table>
std::string Words(const Table& table) {
    std::string text;
    // The last entry is joined with "or", the others with commas: the consent table gives
    // "not-required, given-earlier, offline, form-required or never-answers". The order of a table
    // is therefore the order in its message.
    for (std::size_t i = 0; i < std::size(table); ++i)
        text += (i == 0 ? "" : i + 1 == std::size(table) ? " or " : ", ") + std::string(table[i].word);
    return text;
}

template <class Table>
auto Find(const Table& table, const std::string& word) -> decltype(&table[0]) {
    // The comparison is exact, including upper and lower case. The result points into the table
    // itself, so the table must outlive it.
    for (const auto& entry : table)
        if (word == entry.word) return &entry;
    return nullptr;
}

struct FetchWord {
    const char* word;
    // A plain function pointer: a lambda in the table fits only if it captures nothing.
    engine::RemoteConfigFetchScript (*script)(engine::SdkDelay delay);
};

const FetchWord kFetchWords[] = {
    {"success", &engine::RemoteConfigFetchScript::Success},
    {"pending", &engine::RemoteConfigFetchScript::Pending},
    {"throttled",
     [](engine::SdkDelay delay) {
         // The hour counts from the engine clock at the moment the settings are read, not from
         // when the fetch is made.
         return engine::RemoteConfigFetchScript::Throttled(engine::Clock::Get().UtcNow().AddHours(kThrottleHours), delay);
     }},
    {"error", &engine::RemoteConfigFetchScript::Error},
    {"cancelled", &engine::RemoteConfigFetchScript::Cancelled},
    {"faulted", &engine::RemoteConfigFetchScript::Faulted},
    {"never", [](engine::SdkDelay) { return engine::RemoteConfigFetchScript::NeverEnds(); }},
};

struct ConsentWord {
    const char* word;
    engine::ConsentScenario scenario;
};

const ConsentWord kConsentWords[] = {
    {"not-required", engine::ConsentScenario::NotRequired},
    {"given-earlier", engine::ConsentScenario::GivenEarlier},
    {"offline", engine::ConsentScenario::Offline},
    {"form-required", engine::ConsentScenario::FormRequiredThenObtained},
    {"never-answers", engine::ConsentScenario::NeverAnswers},
};

// Why the file cannot serve as the server's values; empty when it can.
std::string ValuesFileProblem(const std::string& path) {
    // The content is read only to be checked, and the caller keeps just the path. The checks go
    // from unreadable to not JSON to not an object, so the first cause is the one reported.
    std::ifstream in(path);
    if (!in) return "cannot read " + engine::InputEcho::Of(path);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = engine::JsonReading::Parse(text.str());
    if (!parsed.Read()) return parsed.Error(engine::InputEcho::Of(path));
    if (!parsed.value.is_object()) return engine::InputEcho::Of(path) + " is not a JSON object";
    return {};
}

// A paid install as the service reports one: the status first, then where the user came from.
std::string PaidConversion(const std::string& mediaSource) {
    // ordered_json keeps the members as written here; the plain json type would sort them by name
    // and put is_first_launch before media_source.
    nlohmann::ordered_json data = {{"af_status", "Non-organic"}, {"media_source", mediaSource}, {"is_first_launch", true}};
    return data.dump();
}

void ReadRemoteConfig(const json& settings, engine::RemoteConfigSettings& out, std::vector<std::string>& errors) {
    if (const json* file = TextAt(settings, "remoteConfig/valuesFile")) {
        out.documentPath = file->get<std::string>();
        if (auto why = ValuesFileProblem(out.documentPath); !why.empty())
            errors.push_back("Setting 'remoteConfig/valuesFile': " + why);
    }
    // The default delay is taken before `out.fetch` is replaced below, so it still applies when
    // the settings give none.
    engine::SdkDelay delay = out.fetch.delay;
    if (auto seconds = NumberAt(settings, "remoteConfig/delay")) delay = engine::SdkDelay::Seconds(*seconds);
    // This word also stands when the setting is missing or is not a text, so the lookup then
    // succeeds and adds no second message.
    std::string word = "success";
    if (const json* fetch = TextAt(settings, "remoteConfig/fetch")) word = fetch->get<std::string>();
    if (const FetchWord* w = Find(kFetchWords, word)) out.fetch = w->script(delay);
    else errors.push_back("Setting 'remoteConfig/fetch' must be " + Words(kFetchWords) + ", not " + Quoted(word));
}

void ReadAttribution(const json& settings, engine::AttributionSettings& out, std::vector<std::string>& errors) {
    if (const json* id = TextAt(settings, "deviceId")) out.deviceId = id->get<std::string>();
    if (auto seconds = NumberAt(settings, "attribution/delay")) out.conversionDelay = engine::SdkDelay::Seconds(*seconds);
    auto p = json::json_pointer("/attribution/conversion");
    // A missing setting keeps the default conversion, which is not the same as "none".
    if (!settings.contains(p)) return;
    const json& conversion = settings.at(p);
    if (conversion.is_object()) {
        // An object is written out again as text, since the attribution settings hold the
        // conversion data in that form.
        out.conversionDataOnStart = conversion.dump();
        return;
    }
    if (!conversion.is_string()) return;  // the type check names it
    const std::string word = conversion.get<std::string>();
    if (word == "organic") {
        out.conversionDataOnStart = engine::kAttributionOrganicConversion;
    } else if (word == "paid") {
        const json* source = TextAt(settings, "attribution/mediaSource");
        // An empty source counts as missing, because a paid install has to say where it came from.
        if (source && !source->get<std::string>().empty()) {
            out.conversionDataOnStart = PaidConversion(source->get<std::string>());
        } else {
            errors.push_back(
                "Setting 'attribution/conversion' is paid, so 'attribution/mediaSource' must name where the user came from");
        }
    } else if (word == "none") {
        // The value is emptied, so there is no conversion data at all.
        out.conversionDataOnStart.reset();
    } else if (auto parsed = engine::JsonReading::Parse(word); parsed.Read() && parsed.value.is_object()) {
        // The text is kept as it was typed; parsing serves only to prove that it is an object.
        out.conversionDataOnStart = word;
    } else {
        errors.push_back("Setting 'attribution/conversion' must be organic, paid, none or a JSON object, not " + Quoted(word));
    }
}

void ReadConsent(const json& settings, engine::ConsentSettings& out, std::vector<std::string>& errors) {
    const json* scenario = TextAt(settings, "consent/scenario");
    if (!scenario) return;
    const std::string word = scenario->get<std::string>();
    // An unknown word leaves the scenario as it was and adds a message with the allowed words.
    if (const ConsentWord* w = Find(kConsentWords, word)) out.scenario = w->scenario;
    else errors.push_back("Setting 'consent/scenario' must be " + Words(kConsentWords) + ", not " + Quoted(word));
}

}  // namespace

// Messages are added to `errors` without clearing it, and the result comes back even when there
// are some, so the caller has to look at the list before using it.
StandInSettings StandInSettings::Read(const json& settings, std::vector<std::string>& errors) {
    StandInSettings read;
    ReadRemoteConfig(settings, read.remoteConfig, errors);
    ReadAttribution(settings, read.attribution, errors);
    ReadConsent(settings, read.consent, errors);
    return read;
}
