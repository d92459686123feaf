/*
 * Runs the host's binary through a shell and checks the exit status, standard output and standard
 * error of --print-setting. Each case of the two tables goes through Run, which writes the
 * settings file, starts the host, waits for its end and returns what it printed. One table covers
 * settings that can be printed, the other covers requests that must fail with a message and no
 * output.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/HostSettings.h"

// --print-setting: scripts (the run command) ask the host for one merged setting instead of
// reading its settings themselves.
namespace {

namespace fs = std::filesystem;

struct Printed {
    // Stays -1 when the shell could not be started or did not exit normally, so it matches no
    // expected status.
    int status = -1;
    std::string out;
    std::string err;
};

class HostPrintSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir =
            fs::temp_directory_path() / ("ringlet-print-" + std::to_string(std::random_device{}()));
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // The host with `args`, its settings file "settings.json" of the test folder (written as
    // `settings`), and a data folder that must not come into being.
    Printed Run(const std::string& args, const std::string& settings = "{}") {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the host reads it.
        std::ofstream(_dir / "settings.json") << settings;
        // The shell splits this line, so args may carry its own quotes. Standard error goes to a
        // file because popen's pipe brings back only standard output.
        std::string cmd = std::string(RINGLET_HOST) + " --settings " +
                          (_dir / "settings.json").string() +
                          " --set dataFolder=" + (_dir / "data").string() + " " + args + " 2>" +
                          (_dir / "err").string();
        Printed p;
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) return p;
        std::array<char, 4096> buf{};
        while (fgets(buf.data(), buf.size(), pipe)) p.out += buf.data();
        // Waits for the command to end, so the error file is complete when it is read below.
        int st = pclose(pipe);
        p.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::stringstream err;
        // An empty file puts err into a failed state, but str() still answers an empty text, as
        // the successful cases expect.
        err << std::ifstream(_dir / "err").rdbuf();
        p.err = err.str();
        return p;
    }
    fs::path _dir;
};

TEST_F(HostPrintSettingTest, PrintsTheMergedSettingAndStartsNothing) {
    const std::string builtin = HostSettings::Defaults()["chat"]["url"].get<std::string>();
    struct Case {
        const char* name;
        std::string args;
        std::string settings;
        std::string printed;
    };
    // A text is printed bare, other values as JSON. The object's keys come out sorted, dpi before
    // height before width, whatever the order of the --set arguments.
    const Case cases[] = {
        {"built-in", "--print-setting chat/url", "{}", builtin + "\n"},
        {"from the settings file", "--print-setting chat/url",
         R"({"chat": {"url": "https://chat.example.invalid"}})", "https://chat.example.invalid\n"},
        {"--set over the file",
         "--set chat/url=https://other.example.invalid --print-setting chat/url",
         R"({"chat": {"url": "https://chat.example.invalid"}})", "https://other.example.invalid\n"},
        {"a number as JSON", "--set chat/connectTimeout=2.5 --print-setting chat/connectTimeout",
         "{}", "2.5\n"},
        {"an object as JSON",
         "--set screen/width=800 --set screen/height=600 --set screen/dpi=100 --print-setting "
         "screen",
         "{}",
         R"({"dpi":100,"height":600,"width":800})"
         "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Printed p = Run(c.args, c.settings);
        EXPECT_EQ(p.status, 0) << p.err;
        EXPECT_EQ(p.out, c.printed);
        EXPECT_EQ(p.err, "");
        EXPECT_FALSE(fs::exists(_dir / "data"));  // the app did not start
    }
}

TEST_F(HostPrintSettingTest, AMissingOrWrongSettingIsAMessageAndNoOutput) {
    struct Case {
        const char* name;
        std::string args;
        int status;
        std::string message;
    };
    // Status 1 is for a well-formed path that names no setting, 2 for a command line or settings
    // that cannot be used. In a JSON pointer ~ must be followed by 0 or 1, which is why chat/~x is
    // no path.
    const Case cases[] = {
        {"no such setting", "--print-setting chat/nothing", 1,
         "ringlet: no setting chat/nothing\n"},
        {"not a path", "--print-setting 'chat/~x'", 2,
         "ringlet: --print-setting chat/~x: not a setting path\n"},
        {"bad settings", "--set chat/url=5 --print-setting chat/url", 2,
         "ringlet: Setting 'chat/url' must be a text, not 5\n"},
        {"no path", "--print-setting", 2, "usage: ringlet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Printed p = Run(c.args);
        EXPECT_EQ(p.status, c.status);
        EXPECT_EQ(p.out, "");
        // rfind from position 0 matches only at the start, so a case may give just the beginning
        // of a message, as the usage case does.
        EXPECT_EQ(p.err.rfind(c.message, 0), 0u) << p.err;
    }
}

}  // namespace
