// The host program: runs the app on Linux, interactively or from a script.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "app/Host.h"
#include "app/HostSettings.h"
#include "engine/core/InputEcho.h"

namespace {

// Only sets the flag the frame loop looks at; the loop quits the app in order.
void OnSignal(int signal) { Host::StopSignal() = signal; }

void StopOn(int signal) {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // A second signal of the same kind ends the program at once, should the orderly quit hang.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: ringlet [--script FILE | --demo] [--settings FILE] [--set PATH=VALUE ...]\n"
                 "               [--print-setting PATH]\n"
                 "  with no script and a terminal on standard input the app runs interactively;\n"
                 "  otherwise standard input is read as a script.\n"
                 "  --print-setting prints one setting as the app would use it (a text bare, else\n"
                 "  JSON) and exits without starting the app.\n");
    return 2;
}

// Prints the setting at `path` ("chat/url") of the merged settings; scripts ask the host this way
// instead of reading its JSON themselves.
int PrintSetting(const nlohmann::json& settings, const std::string& path) {
    nlohmann::json::json_pointer pointer;
    try {
        pointer = nlohmann::json::json_pointer("/" + path);
    } catch (const nlohmann::json::exception&) {
        std::fprintf(stderr, "ringlet: --print-setting %s: not a setting path\n", engine::InputEcho::Of(path).c_str());
        return 2;
    }
    if (!settings.contains(pointer)) {
        std::fprintf(stderr, "ringlet: no setting %s\n", engine::InputEcho::Of(path).c_str());
        return 1;
    }
    const nlohmann::json& value = settings.at(pointer);
    std::printf("%s\n", value.is_string() ? value.get<std::string>().c_str() : value.dump().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, settingsFile, printSetting;
    bool demo = false;
    std::vector<std::string> overrides;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--script") {
            const char* v = next();
            if (!v) return Usage();
            script = v;
        } else if (a == "--settings") {
            const char* v = next();
            if (!v) return Usage();
            settingsFile = v;
        } else if (a == "--set") {
            const char* v = next();
            if (!v) return Usage();
            overrides.push_back(v);
        } else if (a == "--print-setting") {
            const char* v = next();
            if (!v) return Usage();
            printSetting = v;
        } else if (a == "--demo") {
            demo = true;
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "ringlet: unknown argument %s\n", a.c_str());
            return Usage();
        }
    }

    std::vector<std::string> errors;
    nlohmann::json settings;
    try {
        settings = HostSettings::Build(settingsFile, overrides, errors);
        if (errors.empty() && !printSetting.empty()) return PrintSetting(settings, printSetting);
        std::string applyError;
        if (errors.empty() && !HostSettings::Apply(settings, applyError)) errors.push_back(applyError);
    } catch (const std::exception& e) {
        // A check missed something; still one message and no start, never an abort.
        errors.push_back(std::string("the settings cannot be used: ") + e.what());
    }
    if (!errors.empty()) {
        for (auto& e : errors) std::fprintf(stderr, "ringlet: %s\n", e.c_str());
        return 2;
    }

    StopOn(SIGINT);
    StopOn(SIGTERM);

    bool interactive = script.empty() && !demo && isatty(STDIN_FILENO);
    try {
        Host host(settings, interactive ? Host::Mode::Interactive : Host::Mode::Script);
        if (!host.Boot()) return 2;  // the assets folder or the first scene is wrong
        if (demo) {
            std::istringstream in(Host::DemoScript());
            return host.Run(in);
        }
        if (!script.empty()) {
            std::ifstream in(script);
            if (!in) {
                std::fprintf(stderr, "ringlet: cannot read the script %s\n", script.c_str());
                return 2;
            }
            return host.Run(in);
        }
        return host.Run(std::cin);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ringlet: %s\n", e.what());
        return 1;
    }
}
