/*
 * Carries out the script's commands that change the phone's conditions. A command first checks its
 * argument and returns the reason it cannot be used, leaving everything as it was; otherwise it
 * acts, adds a transcript line and returns an empty text. Ad and chat changes take effect in the
 * running app, while the camera answer goes only into a file. ApplyKeptPermissions reads that file
 * back and must run before the app first asks for the permission.
 */
#include "app/HostDevice.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/InputEcho.h"
#include "engine/core/JsonReading.h"
#include "engine/core/Text.h"
#include "engine/device/Permissions.h"
#include "engine/net/PeerConditions.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PosixFileSystem.h"

namespace {

// A chat backend slower than a day is one that is down.
constexpr double kMaxSlowSeconds = 86400;

std::string Quoted(const std::string& text) { return "\"" + engine::InputEcho::Of(text) + "\""; }

}  // namespace

HostDevice::HostDevice(HostServices& services, Transcript& transcript, std::filesystem::path dataFolder)
    : _services(services), _transcript(transcript), _dataFolder(std::move(dataFolder)) {}

void HostDevice::ApplyKeptPermissions() {
    std::string text;
    if (engine::PosixFileSystem::Shared()->ReadAll(PermissionsPath(), text) != 0) return;  // none kept yet
    auto parsed = engine::JsonReading::Parse(text);
    // Points into parsed.value, so parsed has to outlive it. It stays null when the JSON is
    // broken, is no object or has no camera entry.
    const nlohmann::json* answer = nullptr;
    if (parsed.Read() && parsed.value.is_object() && parsed.value.contains(engine::Permissions::kCamera))
        answer = &parsed.value.at(engine::Permissions::kCamera);
    if (!answer || !answer->is_string() || (*answer != "granted" && *answer != "refused")) {
        _transcript.Line("phone", "the kept permissions in " + std::string(kPermissionsFile) +
                                      " cannot be read; the phone asks the user again");
        return;
    }
    const bool granted = *answer == "granted";
    // The state and the scripted answer are set together, so that a new request by the app gets
    // the same answer that the state already shows.
    engine::Permissions::SetAuthorized(engine::Permissions::kCamera, granted);
    engine::Permissions::Script(engine::Permissions::kCamera,
                                granted ? engine::PermissionAnswer::Granted : engine::PermissionAnswer::Denied);
    _transcript.Line("phone", std::string("camera permission ") + (granted ? "granted" : "refused"));
}

std::string HostDevice::Ads(const std::string& argument) {
    if (argument != "fill" && argument != "fail") return "takes fill or fail, not " + Quoted(argument);
    const bool fills = argument == "fill";
    _services.SetAdsFill(fills);
    _transcript.Line("ads", fills ? "the ad networks fill their loads" : "the ad networks fail every load");
    return {};
}

std::string HostDevice::Chat(const std::string& word, const std::string& rest) {
    // Fresh conditions mean up, so that branch leaves them untouched.
    engine::PeerConditions conditions;
    if (word == "up" && rest.empty()) {
        _transcript.Line("chat backend", "up");
    } else if (word == "down" && rest.empty()) {
        conditions.state = engine::PeerConditions::State::Down;
        _transcript.Line("chat backend", "down");
    } else if (word == "slow") {
        char* end = nullptr;
        // No seconds becomes NAN, which the next test refuses before it looks at end, still null
        // then. For "5x" strtod stops at the x, short of the text's end, so that is refused too;
        // "inf" fails the upper bound.
        double seconds = rest.empty() ? NAN : std::strtod(rest.c_str(), &end);
        if (std::isnan(seconds) || end != rest.c_str() + rest.size() || seconds < 0 || seconds > kMaxSlowSeconds)
            return "slow needs the seconds an answer takes, from 0 to " + std::to_string(static_cast<int>(kMaxSlowSeconds)) +
                   ", not " + Quoted(rest);
        conditions = {engine::PeerConditions::State::Slow, seconds};
        _transcript.Line("chat backend", "slow: answers take " + engine::Text::Trim(rest) + " s");
    } else {
        return "takes up, down or slow SECONDS, not " + Quoted(engine::Text::Trim(word + " " + rest));
    }
    // Reached only with accepted words; after a refused one the earlier conditions still hold.
    engine::PeerConditions::Set(conditions);
    return {};
}

std::string HostDevice::Camera(const std::string& argument) {
    if (argument != "granted" && argument != "refused") return "takes granted or refused, not " + Quoted(argument);
    nlohmann::json kept = {{engine::Permissions::kCamera, argument}};
    // Written before the transcript line, so a failed write gives its reason and never a line that
    // claims the change.
    std::string why = engine::AtomicFile::Write(*engine::PosixFileSystem::Shared(), PermissionsPath(), kept.dump());
    if (!why.empty()) return "the phone cannot keep the permission: " + why;
    _transcript.Line("phone", "camera permission " + argument + " in the phone's settings; the app sees it at its next start");
    return {};
}
