#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

struct CrashRecord {
    int round = 0;
    std::vector<std::string> lines;
};
ENGINE_STORE_RECORD(CrashRecord, round, lines)

constexpr int kLines = 1000;

std::string LineOf(int round, int i) {
    std::string line = "round " + std::to_string(round) + " line " + std::to_string(i) + " ";
    line.resize(80, 'x');
    return line;
}

// What each key holds, in the order a round writes them.
struct Observed {
    int values[4] = {0, 0, 0, 0};
};

Observed Observe(const std::filesystem::path& folder) {
    PrefStore prefs(folder);
    SaveStore saves(folder);
    Observed o;
    o.values[0] = prefs.GetInt("round", 0);
    std::string text = prefs.GetString("text", "round 0");
    o.values[1] = std::stoi(text.substr(6));
    EXPECT_EQ(text, "round " + std::to_string(o.values[1]));
    o.values[2] = saves.Load<int>("round", 0);
    auto record = saves.Load<CrashRecord>("record");
    o.values[3] = record.round;
    if (record.round != 0) {
        EXPECT_EQ(record.lines.size(), static_cast<std::size_t>(kLines));
        for (std::size_t i = 0; i < record.lines.size(); ++i)
            if (record.lines[i] != LineOf(record.round, static_cast<int>(i))) {
                ADD_FAILURE() << "record of round " << record.round << " holds a line of another round";
                break;
            }
    }
    return o;
}

// Saves round after round to both stores, reporting each finished round on the pipe, until killed.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, int report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    PrefStore prefs(folder);
    SaveStore saves(folder);
    CrashRecord record;
    record.lines.resize(kLines);
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int round = prefs.GetInt("round", 0) + 1; std::chrono::steady_clock::now() < stop; ++round) {
        prefs.SetInt("round", round);
        prefs.SetString("text", "round " + std::to_string(round));
        saves.Save("round", round);
        record.round = round;
        for (int i = 0; i < kLines; ++i) record.lines[i] = LineOf(round, i);
        saves.Save("record", record);
        if (::write(report, &round, sizeof round) != sizeof round) break;
    }
    ::_exit(0);
}

// A child saving in a loop is killed at random moments, many times. After each kill both files
// load without a warning, and every key holds its value from before the round in flight or the
// one that round wrote; a key holds the new value only if every key written before it does.
TEST(StoreCrash, AKilledWriterLeavesEveryKeyWithItsOldOrNewValue) {
    Log::SetConsoleLevel(Log::Silent());
    TestFolder folder;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicros(0, 12000);
    int killedMidRound = 0;
    Observed before;
    for (int kill = 0; kill < 150; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RunWriter(folder.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int reported = 0, round = 0;
        bool anyReport = false;
        while (::read(pipeFds[0], &round, sizeof round) == sizeof round) reported = round, anyReport = true;
        ::close(pipeFds[0]);

        SCOPED_TRACE("kill " + std::to_string(kill) + ", last finished round " + std::to_string(reported));
        LogCapture log;
        Observed after = Observe(folder.Path());
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
        const int inFlight = anyReport ? reported + 1 : before.values[0] + 1;
        bool newSoFar = true;
        for (int key = 0; key < 4; ++key) {
            const int old = anyReport ? reported : before.values[key];
            const int value = after.values[key];
            EXPECT_TRUE(value == old || value == inFlight) << "key " << key << " holds " << value;
            if (value == inFlight && old != inFlight) {
                EXPECT_TRUE(newSoFar) << "key " << key << " is newer than an earlier key";
            }
            newSoFar = value == inFlight;
        }
        killedMidRound += after.values[0] != after.values[3];
        before = after;
        if (HasFailure()) break;
    }
    for (auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find(".bak-"), std::string::npos) << entry.path();
    // The kills did land inside rounds, not only between them.
    EXPECT_GT(killedMidRound, 0);
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
}

}  // namespace
}  // namespace engine
