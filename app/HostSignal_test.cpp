/*
 * Runs the host program in a data folder of its own, waits until it is inside a long command,
 * sends it a signal and checks how it ends. One test body serves the whole table of cases; a case
 * picks script or terminal input, the lines to feed and the signal. The steps must keep their
 * order: the stop lines and saves.json are judged only after the exit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/testkit/HostProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A signal asks the host to stop: whatever command runs, it ends within a frame or so, quits the
// app in order (the save record is written) and exits as a shell expects of a signalled program.
struct SignalCase {
    const char* name;
    HostProcess::Input input;
    std::vector<std::string> lines;  // a script, or what is typed at the terminal
    const char* running;             // the transcript line that shows the long command has begun
    int signal;
    const char* stopped;
    // 128 plus the signal's number, as shells report it: SIGTERM is 15, so 143, and SIGINT is 2,
    // so 130.
    int status;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class HostSignalTest : public ::testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override {
        _data = fs::temp_directory_path() / ("ringlet-signal-" + std::to_string(std::random_device{}()));
        fs::create_directories(_data);
    }
    void TearDown() override { fs::remove_all(_data); }
    fs::path _data;
};

TEST_P(HostSignalTest, StopsTheLongCommandQuitsInOrderAndSaysWhy) {
    const SignalCase& c = GetParam();
    // --set is applied after the settings file and the environment, so this folder wins even where
    // RINGLET_DATA_FOLDER is set.
    std::vector<std::string> args = {RINGLET_HOST, "--set", "dataFolder=" + _data.string()};
    if (c.input == HostProcess::Input::Script) {
        // The stream closes at the end of this block, so the script is complete on disk before the
        // host starts.
        std::ofstream script(_data / "script.txt");
        for (const auto& line : c.lines) script << line << "\n";
        args.insert(args.end(), {"--script", (_data / "script.txt").string()});
    }
    HostProcess host(args, c.input);
    if (c.input == HostProcess::Input::Terminal)
        for (const auto& line : c.lines) host.Type(line);
    // Signalling before this line appears could hit the start-up instead of the long command.
    ASSERT_TRUE(host.ReadUntil(c.running, 30s)) << host.Transcript();

    host.Signal(c.signal);
    EXPECT_EQ(host.AwaitExit(2s), c.status) << host.Transcript();
    const std::string& out = host.Transcript();
    auto stopped = out.find(std::string("] app: ") + c.stopped + "\n");
    EXPECT_NE(stopped, std::string::npos) << out;
    // The search begins at the stop line, so a quit printed before it does not count; if the stop
    // line is missing, this fails too.
    EXPECT_NE(out.find("] app: quit\n", stopped), std::string::npos) << out;
    fs::path saves = _data / "saves.json";
    ASSERT_TRUE(fs::exists(saves)) << out;
    EXPECT_TRUE(nlohmann::json::parse(std::ifstream(saves)).contains("KEY_DATA_101"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommandThatTakesTime, HostSignalTest,
    ::testing::Values(
        SignalCase{"ScriptWaitOnTerm", HostProcess::Input::Script, {"wait 3", "offline", "wait 315576000"},
                   "] network: offline\n", SIGTERM, "stopped by SIGTERM", 143},
        SignalCase{"ScriptWaitOnInt", HostProcess::Input::Script, {"wait 3", "offline", "wait 315576000"},
                   "] network: offline\n", SIGINT, "stopped by SIGINT", 130},
        SignalCase{"TerminalBackgroundOnTerm", HostProcess::Input::Terminal, {"wait 3", "background 315576000"},
                   "] app: to the background for ", SIGTERM, "stopped by SIGTERM", 143},
        SignalCase{"TerminalWaitOnInt", HostProcess::Input::Terminal, {"wait 3", "offline", "wait 315576000"},
                   "] network: offline\n", SIGINT, "stopped by SIGINT", 130}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
