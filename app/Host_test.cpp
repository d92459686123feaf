#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct HostRun {
    int status = -1;
    std::string out;
};

// Runs the host program on a script, as a person would from a shell.
HostRun RunHost(const fs::path& data, const std::string& script, const std::string& extra = "") {
    fs::path file = data / "script.txt";
    std::ofstream(file) << script;
    std::string cmd = std::string(RINGLET_HOST) + " --set dataFolder=" + data.string() + " --script " + file.string() +
                      " " + extra + " 2>&1";
    HostRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        _data = fs::temp_directory_path() / ("ringlet-host-" + std::to_string(std::random_device{}()));
        fs::create_directories(_data);
    }
    void TearDown() override { fs::remove_all(_data); }
    fs::path _data;
};

TEST_F(HostTest, ScriptBootsToSceneReadyShowsTheScreenAndQuits) {
    HostRun r = RunHost(_data, "wait 5\nscreen\nquit\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("[    0.000] boot: first scene Initialization\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[    5.000] screen: what shows now\n  canvas Canvas order=0\n  canvas LoadingCanvas order=900\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[    5.000] app: quit\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
}

TEST_F(HostTest, ASecondRunLoadsTheSaveRecordOfTheFirst) {
    HostRun first = RunHost(_data, "wait 4\nquit\n");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("data: no save record yet; the app makes one"), std::string::npos) << first.out;
    fs::path saves = _data / "saves.json";
    ASSERT_TRUE(fs::exists(saves));
    // As if the first run had earned coins: the second run must keep them, not start anew.
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(saves));
    ASSERT_TRUE(doc.contains("KEY_DATA_101")) << doc.dump();
    doc["KEY_DATA_101"]["Coin"] = 41;
    std::ofstream(saves) << doc.dump();

    HostRun second = RunHost(_data, "wait 4\nbackground 10\nquit\n");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find("data: the save record of an earlier run is there"), std::string::npos) << second.out;
    doc = nlohmann::json::parse(std::ifstream(saves));
    EXPECT_EQ(doc["KEY_DATA_101"]["Coin"], 41);
}

TEST_F(HostTest, BadCommandsSayWhatIsWrongAndTheScriptFails) {
    HostRun r = RunHost(_data, "frobnicate\nwait soon\ntap Nowhere/Button\nwait 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("command: frobnicate: unknown command (try help)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("command: wait: needs a number of seconds, not \"soon\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("command: tap: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("app: quit"), std::string::npos) << r.out;  // the end of a script quits in order
}

TEST_F(HostTest, MalformedSettingIsOneClearErrorAndTheProgramDoesNotStart) {
    HostRun r = RunHost(_data, "quit\n", "--set screen/width=wide");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("Setting 'screen/width' must be a whole number, not \"wide\""), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("boot"), std::string::npos);
}

TEST_F(HostTest, DemoRunsToTheEnd) {
    HostRun r = RunHost(_data, "", "--demo");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("app: quit"), std::string::npos);
}

}  // namespace
