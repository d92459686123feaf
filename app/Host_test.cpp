/*
 * Tests the host program mostly from outside: RunHost writes a script beside the data folder, runs
 * the host through a shell and hands back the exit status with the merged output, in which the
 * tests search for exact transcript text. A test that starts the host twice on one data folder
 * checks what the first run left for the second. One test boots a Host inside the test process
 * instead, through a start-up hook that does nothing until it is armed, and it has to clear the
 * engine's shared lists afterwards. The last tests drive HostWatchdog directly, one of them in a
 * child process that it is meant to end.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Host.h"
#include "app/HostSettings.h"
#include "app/HostWatchdog.h"
#include "app/testkit/HostProcess.h"
#include "app/testkit/TranscriptCapture.h"
#include "engine/object/Documents.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/object/PackedResources.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the pipe could not be opened or the shell did not exit normally, so it
// can't be mistaken for the 0, 1 or 2 that the tests expect.
struct HostRun {
    int status = -1;
    std::string out;
};

// Runs the host program on a script, as a person would from a shell; `before` goes ahead of the
// program on the command line (variables, a umask). The attribution service gets a development
// key in the variable that the host's settings name, as a developer's shell would give it.
HostRun RunHost(const fs::path& data, const std::string& script, const std::string& extra = "",
                const std::string& before = "") {
    // The script lies next to the data folder, not in it, so the host can still be the one to
    // create the folder. For /tmp/ringlet-host-5 it is /tmp/ringlet-host-5-script.txt, the name
    // that TearDown removes.
    fs::path file = data.parent_path() / (data.filename().string() + "-script.txt");
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the host opens it.
    std::ofstream(file) << script;
    // A shell parses this line, so `extra` must bring its own quotes. `before` may be one more
    // variable for the host or a command closed with a semicolon. `extra` follows the helper's own
    // options, which lets a case give dataFolder a second time. The redirection comes last and
    // puts the error output into the same pipe.
    std::string cmd = before + " RINGLET_ATTRIBUTION_KEY=host-test-development-key " + std::string(RINGLET_HOST) +
                      " --set dataFolder=" + data.string() + " --script " + file.string() + " " + extra + " 2>&1";
    HostRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // A line longer than the buffer arrives in pieces that are joined in `out`. The pipe is read
    // to its end before pclose, since a host blocked on a full pipe would not exit.
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    int st = pclose(p);
    // pclose gives a wait status, not an exit code: the code can be taken out only after a normal
    // exit.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Each test gets a folder of its own that lasts for the whole test, so several runs in one test
// share their saves while tests do not.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test programs that run at the same time out of each other's
        // folders.
        _data = fs::temp_directory_path() / ("ringlet-host-" + std::to_string(std::random_device{}()));
        fs::create_directories(_data);
    }
    void TearDown() override {
        fs::remove_all(_data);
        // The script is outside the folder and needs its own removal. Removing a file that is not
        // there is no error, so a test without a script passes here too.
        fs::remove(_data.string() + "-script.txt");
    }
    fs::path _data;
};

TEST_F(HostTest, ScriptBootsToSceneReadyShowsTheScreenAndQuits) {
    HostRun r = RunHost(_data, "wait 5\nscreen\nquit\n", "--set firstScene=Initialization");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("[    0.000] boot: first scene Initialization\n"), std::string::npos) << r.out;
    // The heading, the canvas and the panel are one search text, so they must follow each other
    // directly. The stamp is exact as well: after `wait 5` both this line and the quit read 5.000,
    // so showing the screen may not move the clock.
    EXPECT_NE(r.out.find("[    5.000] screen: what shows now\n  canvas Canvas order=0\n  panel Canvas/PanelHome\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  canvas LoadingCanvas order=900\n"), std::string::npos) << r.out;
    // The start scene stands at build index 0, which its entry unloads once it is done.
    EXPECT_EQ(r.out.find("] warning:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[    5.000] app: quit\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
}

// The app starts from the loading scene: its texts, the birth-year pop-up on the first launch
// only, then the home screen.
TEST_F(HostTest, TheFirstLaunchAsksForTheBirthYearAndALaterOneDoesNot) {
    // The waits add up to 1, 21.5 and 29.5 seconds at the three screens. The taps answer the
    // pop-up between the second and the third, and the home screen is looked for after them.
    HostRun first = RunHost(_data, "wait 1\nscreen\nwait 20.5\nscreen\ntap Later\ntap Confirm\nwait 8\nscreen\nquit\n");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("[    0.000] boot: first scene Loading\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("  text MenuCanvas/TopBar \"Checking ATT\"\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("  text MenuCanvas/PopupLoading/Title \"Loading...\"\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("  text MenuCanvas/TopBar \"Choosing your birth year!\"\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("  text MenuCanvas/PopupAgeSelect/YearWheel/CurrentYear \"2007\""), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("text Canvas/PanelHome/VideoCall/Label \"Video call\""), std::string::npos) << first.out;
    // The bracket that closes the time stamp is part of the search, so only a line that is itself
    // an error counts, not the word inside some text.
    EXPECT_EQ(first.out.find("] error:"), std::string::npos) << first.out;

    // The same data folder is used again, so the answer given in the first run is what keeps the
    // pop-up away. The screens are taken after 11 and 21 seconds of waiting.
    HostRun second = RunHost(_data, "wait 11\nscreen\nwait 10\nscreen\nquit\n");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find("  text MenuCanvas/TopBar \"Loading game scene...\"\n"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("birth year"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("PopupAgeSelect"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("text Canvas/PanelHome/VideoCall/Label \"Video call\""), std::string::npos) << second.out;
}

TEST_F(HostTest, ASecondRunLoadsTheSaveRecordOfTheFirst) {
    HostRun first = RunHost(_data, "wait 4\nquit\n");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("data: no save record yet; the app makes one"), std::string::npos) << first.out;
    fs::path saves = _data / "saves.json";
    ASSERT_TRUE(fs::exists(saves));
    // As if the first run had earned coins: the second run must keep them, not start anew.
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(saves));
    // This check has to come before the indexing below: operator[] on a JSON object that can be
    // changed adds a missing key, and the test would then go on with a record it had made up
    // itself.
    ASSERT_TRUE(doc.contains("KEY_DATA_101")) << doc.dump();
    doc["KEY_DATA_101"]["Coin"] = 41;
    std::ofstream(saves) << doc.dump();

    // The edited record must survive a start, a spell in the background and a quit. The file is
    // read again afterwards, so the 41 is checked in what the second run left on disk.
    HostRun second = RunHost(_data, "wait 4\nbackground 10\nquit\n");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find("data: the save record of an earlier run is there"), std::string::npos) << second.out;
    doc = nlohmann::json::parse(std::ifstream(saves));
    EXPECT_EQ(doc["KEY_DATA_101"]["Coin"], 41);
}

TEST_F(HostTest, BadCommandsSayWhatIsWrongAndTheScriptFails) {
    // Three bad lines come before a good one. A failed command does not stop the script, so one
    // run shows the three messages and still quits in order, and the failure is kept for the exit
    // status.
    HostRun r = RunHost(_data, "frobnicate\nwait soon\ntap Nowhere/Button\nwait 1\n");
    // Status 1 means that the program ran and a command failed; a bad setting gives 2 and no run.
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
    // Even the first boot line must be missing: the setting is refused before a scene is named.
    EXPECT_EQ(r.out.find("boot"), std::string::npos);
}

// A number of seconds is checked before anything runs: a wait that would never end, overflow a
// frame count or make the clock infinite is refused with the bound it broke.
TEST_F(HostTest, BadSecondsAndHostileWordsAreRefusedWithShortPlainErrorLines) {
    // Ten million characters fit here because the script travels as a file, not on the command
    // line.
    const std::string huge(10'000'000, 'w');
    struct Case {
        // `line` is what the script holds; `error` is what the transcript says after "command: ".
        std::string line, error;
    };
    // The bound is 10 × 365.25 × 86400 = 315576000. The case that ends in .5 is over it by half a
    // second, so the number has to be compared before it is rounded.
    const std::string most = "takes at most 315576000 seconds (ten years), not ";
    // Long words are cut to 80 characters, counted before control characters are written out. In
    // the last case the escape sequence is 5 characters, so 75 of the long word follow it,
    // although the escape character itself takes four places in the message.
    const Case cases[] = {
        {"wait 1e308", "wait: " + most + "\"1e308\""},
        {"wait 1e9", "wait: " + most + "\"1e9\""},
        {"wait 31557600000000000", "wait: " + most + "\"31557600000000000\""},  // a billion years
        {"wait 315576000.5", "wait: " + most + "\"315576000.5\""},
        {"wait inf", "wait: " + most + "\"inf\""},
        {"background 1e308", "background: " + most + "\"1e308\""},
        {"wait -1", "wait: needs a number of seconds from 0 on, not \"-1\""},
        {"background -inf", "background: needs a number of seconds from 0 on, not \"-inf\""},
        {"wait nan", "wait: needs a number of seconds, not \"nan\""},
        {"wait abc", "wait: needs a number of seconds, not \"abc\""},
        {"wait 5s", "wait: needs a number of seconds, not \"5s\""},
        {"wait " + huge, "wait: needs a number of seconds, not \"" + huge.substr(0, 80) + "...\""},
        {"log \x1b[2J", "log: takes info, warning, error or off, not \"\\x1b[2J\""},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07: unknown command (try help)"},
        {huge, huge.substr(0, 80) + "...: unknown command (try help)"},
        {"tap \x1b[31m" + huge, "tap: No text \"\\x1b[31m" + huge.substr(0, 75) + "...\" on the screen"},
    };
    // The cases share one script and one run, which also shows that each refusal leaves the
    // commands after it working.
    std::string script;
    for (const auto& c : cases) script += c.line + "\n";
    // `offline` is the probe at the end: its stamp is still 0.000 only if none of the refused
    // waits moved the clock.
    HostRun r = RunHost(_data, script + "offline\n");
    EXPECT_EQ(r.status, 1);
    for (const auto& c : cases)
        EXPECT_NE(r.out.find("] command: " + c.error + "\n"), std::string::npos) << c.error.substr(0, 120);
    EXPECT_NE(r.out.find("[    0.000] network: offline\n"), std::string::npos) << "no command may run frames";
    // The script holds raw escape characters; the output may show them only in written-out form.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    // Three of the lines hold ten million characters each, so output this small is possible only
    // if the echoes are cut.
    EXPECT_LT(r.out.size(), 10'000u);
}

// Every bad setting, wherever it comes from, is one message naming it, and the program does not
// start: never an abort.
TEST_F(HostTest, EveryBadSettingIsOneClearMessageAndExitCodeTwo) {
    // The fixture does not know this file, so the test removes it itself at the end.
    const fs::path file = _data.string() + "-settings.json";
    // This text is not even valid JSON, as its brackets are never closed, while the document below
    // is valid and 200,000 objects deep. Both must end in the same message about depth.
    std::string deep(1'000'000, '[');
    std::string deepDocument;
    for (int i = 0; i < 200'000; ++i) deepDocument += "{\"a\":";
    deepDocument += "1" + std::string(200'000, '}');
    struct Case {
        // `extra` goes behind the program and `before` ahead of it, both as shell text; `document`
        // becomes the content of the settings file, which is read only if a case names it.
        std::string extra, before, document, message;
    };
    // The single quotes keep the shell from changing the values, and the printf case makes the
    // shell itself produce a real escape character. The nested value given with --set has 60,000
    // brackets, not a million, because systems bound the length of a command.
    const Case cases[] = {
        {"--set '~=1'", "", "", "--set ~: a setting path is names of letters, digits, '_', '-' or '.' joined by '/'"},
        {"--set 'screen//width=1'", "", "", "--set screen//width: a setting path is names of"},
        {"--set \"$(printf '\\033[2J=1')\"", "", "", "--set \\x1b[2J: a setting path is names of"},
        {"--set =1", "", "", "--set takes PATH=VALUE, not =1"},
        {"--set frameRate/x=1", "", "", "Setting 'frameRate' holds 60, which has no member 'x'"},
        {"--set screen/width/px=1", "", "", "Setting 'screen/width' holds 1080, which has no member 'px'"},
        {"--set screen/width=-5", "", "", "Setting 'screen/width' must be at least 1, not -5"},
        {"--set screen/height=0", "", "", "Setting 'screen/height' must be at least 1, not 0"},
        {"--set screen/width=5000000", "", "", "Setting 'screen/width' must be at most 100000, not 5000000"},
        {"--set screen/dpi=0", "", "", "Setting 'screen/dpi' must be more than 0, not 0"},
        {"--set screen/dpi=-3.5", "", "", "Setting 'screen/dpi' must be more than 0, not -3.5"},
        {"--set frameRate=0", "", "", "Setting 'frameRate' must be at least 1, not 0"},
        {"--set chat/totalTimeout=-1", "", "", "Setting 'chat/totalTimeout' must be more than 0, not -1"},
        {"--set chat/maxAnswerBytes=0", "", "", "Setting 'chat/maxAnswerBytes' must be at least 1, not 0"},
        {"--set 'screen/safeArea={\"x\":0,\"y\":0,\"width\":5000,\"height\":10}'", "", "",
         "Setting 'screen': Safe area must lie inside the screen"},
        {"--set dataFolder=", "", "", "Setting 'dataFolder' must not be empty"},
        {"--set consent/scenario=maybe", "", "", "Setting 'consent/scenario' must be not-required, given-earlier, offline, "
                                                  "form-required or never-answers, not \"maybe\""},
        {"--set 'attribution/conversion=[1]'", "", "", "Setting 'attribution/conversion' must be a text or an object, not [1]"},
        {"--set screen/width=wide", "", "", "Setting 'screen/width' must be a whole number, not \"wide\""},
        {"--set screen=" + std::string(60'000, '['), "", "", "Setting 'screen' from --set: it is nested more than 8 levels deep"},
        {"--settings " + file.string(), "", R"({"screen": {"dpi": "high"}})", "Setting 'screen/dpi' must be a number, not \"high\""},
        {"--settings " + file.string(), "", R"({"screen": {"height": -1}})", "Setting 'screen/height' must be at least 1, not -1"},
        {"--settings " + file.string(), "", R"({"chat": 5})", "Setting 'chat' must be an object, not 5"},
        {"--settings " + file.string(), "", deep,
         "The settings file " + file.string() + " is not valid JSON: it is nested more than 8 levels deep"},
        {"--settings " + file.string(), "", deepDocument,
         "The settings file " + file.string() + " is not valid JSON: it is nested more than 8 levels deep"},
        {"", "RINGLET_SETTINGS=" + file.string() + "-missing", "", "Cannot read the settings file " + file.string() + "-missing"},
        {"", "RINGLET_PLATFORM=Pager", "", "Setting 'platform' names no platform: \"Pager\""},
        {"", "RINGLET_FIRST_SCENE=Nowhere", "", "Setting 'firstScene': no scene Nowhere in the build"},
    };
    for (const auto& c : cases) {
        // The file is written anew for each case, and left empty for a case without a document, so
        // nothing of the case before remains in it.
        std::ofstream(file, std::ios::trunc) << c.document;
        HostRun r = RunHost(_data, "quit\n", c.extra, c.before);
        // The trace is shortened because one of the cases carries 60,000 brackets.
        SCOPED_TRACE(c.extra.substr(0, 100) + " " + c.before);
        EXPECT_EQ(r.status, 2) << r.out.substr(0, 2000);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out.substr(0, 2000);
        // The script holds a `quit`, so this line would show up if the program had started in
        // spite of the setting.
        EXPECT_EQ(r.out.find("app: quit"), std::string::npos) << r.out.substr(0, 2000);
        EXPECT_LT(r.out.size(), 2000u);
    }
    fs::remove(file);
}

// The data folder holds the chat history and the device identifier: only its user may read it,
// however loose the umask.
TEST_F(HostTest, TheDataFolderAndItsFilesAreTheUsersAlone) {
    // Two levels are needed: the test makes the outer folder, and the inner one is left for the
    // host to create.
    const fs::path data = _data / "share" / "ringlet";
    fs::create_directory(_data / "share");
    // The mode is set explicitly because create_directory lets the umask of the test process take
    // bits away.
    fs::permissions(_data / "share", fs::perms(0755));
    // With umask 000 the system removes no permission bits, so the modes 0700 and 0600 below can
    // come only from the host itself.
    HostRun r = RunHost(data, "wait 4\nbackground 5\nquit\n", "", "umask 000;");
    ASSERT_EQ(r.status, 0) << r.out;
    // The mask drops the file type and keeps the permission bits with the set-id and sticky bits.
    // A file that can't be examined gives 0, which matches none of the expected modes.
    auto mode = [](const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777u : 0u;
    };
    EXPECT_EQ(mode(data), 0700u);
    EXPECT_EQ(mode(_data / "share"), 0755u);  // a folder that was there keeps its mode
    int files = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
        ++files;
        EXPECT_EQ(mode(entry.path()), 0600u) << entry.path();
    }
    // Without this count an empty folder would pass, since the loop would have nothing to check.
    EXPECT_GE(files, 1);
    EXPECT_TRUE(fs::exists(data / "saves.json"));
}

// A settings file that scripts a paid install. The stand-in hands its conversion data only to an
// attribution service that was started; here the program takes the script, the developer key
// stays in its variable, and a decision stored by an earlier run shows when the app starts.
TEST_F(HostTest, ASettingsFileThatScriptsAPaidInstall) {
    const fs::path settings = _data.string() + "-settings.json";
    // The settings name another variable than the one RunHost fills, so the key has to be found
    // through `devKeyEnv`. The delay of 1 lies well within the script's wait of 10.
    std::ofstream(settings) << R"({"attribution": {"devKeyEnv": "RINGLET_TEST_ATTRIBUTION_KEY", "conversion": "paid",
                                   "mediaSource": "googleadwords_int", "delay": 1}})";
    // This is the name RunHost would use, so TearDown removes the file.
    const fs::path script = _data.string() + "-script.txt";
    std::ofstream(script) << "wait 10\nquit\n";
    const std::string key = "af-dev-key-that-stays-secret";
    ::setenv("RINGLET_TEST_ATTRIBUTION_KEY", key.c_str(), 1);
    // Both runs get the same arguments, so a difference between their transcripts comes from what
    // the data folder keeps.
    auto run = [&] {
        HostProcess host({RINGLET_HOST, "--set", "dataFolder=" + _data.string(), "--settings", settings.string(), "--script",
                          script.string()},
                         HostProcess::Input::Script);
        // The check is an EXPECT because the fatal ASSERT forms return without a value and do not
        // compile in a lambda that returns a text.
        EXPECT_EQ(host.AwaitExit(std::chrono::seconds(60)), 0) << host.Transcript();
        return host.Transcript();
    };
    const std::string first = run();
    EXPECT_NE(first.find("[    0.000] boot: first scene Loading\n"), std::string::npos) << first;
    EXPECT_EQ(first.find("no developer key"), std::string::npos) << first;
    EXPECT_EQ(first.find("error"), std::string::npos) << first;
    // The key may not appear in the output of either run, although the host uses it.
    EXPECT_EQ(first.find(key), std::string::npos) << first;
    // The mediation network's readiness started attribution, whose conversion data decided.
    EXPECT_NE(first.find(R"(attribution: onConversionDataSuccess({"af_status":"Non-organic","media_source":"googleadwords_int")"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("] attribution: the user is paid\n"), std::string::npos) << first;
    const nlohmann::json saves = nlohmann::json::parse(std::ifstream(_data / "saves.json"));
    // Each default is the opposite of the expected value, so a missing key fails the check instead
    // of passing by chance.
    EXPECT_EQ(saves.value("AppsFlyerManager_IsCheckedUserOrganic", false), true) << saves.dump();
    EXPECT_EQ(saves.value("AppsFlyerManager_IsUserOrganic", true), false) << saves.dump();

    const std::string second = run();
    // The stamp 0.000 comes before the scripted delay of one second could pass, so the decision
    // must have been read from the saves and not made again.
    EXPECT_NE(second.find("[    0.000] attribution: the user is paid (decided in an earlier run)\n"), std::string::npos) << second;
    EXPECT_EQ(second.find(key), std::string::npos) << second;
    ::unsetenv("RINGLET_TEST_ATTRIBUTION_KEY");
    fs::remove(settings);
}

TEST_F(HostTest, DemoRunsToTheEnd) {
    // The script is empty, so the run that ends in a quit is the demo's own.
    HostRun r = RunHost(_data, "", "--demo");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("app: quit"), std::string::npos);
}

// ---- The host in the test's own process ----

// A start-up hook of the app, added as the app adds its own: it runs at every boot of every test
// of this program, and does something only while a test has armed it.
std::function<void()>& ArmedStartupHook() {
    // The static inside the function is built at the first call, so the hook can be used whatever
    // the order in which static objects are set up. The reference lets a test assign to it.
    static std::function<void()> hook;
    return hook;
}
// The registration runs while static objects are set up, before any test. The comma expression
// gives the constant its value; the call is what matters.
[[maybe_unused]] const bool kStartupHook = (engine::Engine::AddStartupHook([] {
                                                // The check is needed because calling an empty
                                                // std::function throws.
                                                if (ArmedStartupHook()) ArmedStartupHook()();
                                            }),
                                            true);

// What a service component finds when the template it stands on is instantiated.
class ServiceProbe : public engine::LifecycleComponent {
    RINGLET_TYPE(ServiceProbe, engine::LifecycleComponent)
public:
    // Filled once, at creation, so it keeps what the service answered at that moment, whatever is
    // installed later.
    std::string deviceIdAtCreation;

protected:
    void OnCreate() override { deviceIdAtCreation = engine::AttributionSdk::Current().GetDeviceId(); }
};
// The text must be the same as the component's "type" in the template that the test below writes,
// or the template could not name this class.
RINGLET_DEFINE_TYPE(ServiceProbe, "Tests.ServiceProbe") {}

class HostBootTest : public engine::EngineTest {
protected:
    void TearDown() override {
        // The armed hook refers to local variables of the test that set it. It has to be cleared
        // here, or the next boot in this process would call it after those variables are gone.
        ArmedStartupHook() = nullptr;
        engine::BuildList::Clear();
        engine::PackedResources::Clear();
        EngineTest::TearDown();
    }
};

// The app's start-up hook instantiates a packed template from the documents the host loaded,
// and the template's components find the host's services already installed.
TEST_F(HostBootTest, AStartUpHookInstantiatesAPackedTemplateOfTheLoadedDocumentsWithTheServicesInstalled) {
    engine::TestFolder assets;
    fs::create_directories(assets / "scenes");
    fs::create_directories(assets / "resources");
    // The build has one scene with nothing but a camera in it, so a ServiceProbe can come only
    // from the template.
    engine::TestFolder::Write(assets / "build.json", R"({"scenes": ["First"]})");
    engine::TestFolder::Write(assets / "scenes/First.json", R"({"objects": [{"name": "Camera"}]})");
    engine::TestFolder::Write(assets / "resources/Services.json",
                              R"({"objects": [{"name": "Services", "components": [{"type": "Tests.ServiceProbe"}]}]})");
    nlohmann::json settings = HostSettings::Defaults();
    // merge_patch changes the named members and leaves the other defaults as they are. The device
    // id is an unusual one, so finding it in the probe shows that it came from these settings.
    settings.merge_patch({{"dataFolder", GetDataFolder().string()}, {"assetsFolder", assets.Path().string()},
                          {"firstScene", "First"}, {"deviceId", "ringlet-device-9"}});
    std::string error;
    ASSERT_TRUE(HostSettings::Apply(settings, error)) << error;

    // Both variables are declared outside the hook because it fills them by reference during Boot.
    // `templateFound` tells a template that was not found from one that was found but gave no
    // instance.
    engine::Ref<ServiceProbe> probe;
    bool templateFound = false;
    ArmedStartupHook() = [&] {
        auto* services = engine::PackedResources::Load<ServiceProbe>("Services");
        templateFound = services != nullptr;
        if (!services) return;
        probe = engine::Documents::Instantiate(*services);
        // The last check on the probe rests on this call: the instance is made before the first
        // scene is loaded and must outlast that load.
        engine::Object::KeepAcrossScenes(probe->Owner());
    };
    TranscriptCapture transcript;
    Host host(settings, Host::Mode::Script, transcript.File());
    ASSERT_TRUE(host.Boot()) << transcript.Text();
    EXPECT_TRUE(templateFound);
    // This one is fatal, because the next line reads through the reference.
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->deviceIdAtCreation, "ringlet-device-9");
    // The test lets the engine run until the scene is there, since the return of Boot alone does
    // not show that it has loaded.
    ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("First").IsValid(); }, 60));
    EXPECT_TRUE(probe) << "the instance lives on across the first scene's load";
    EXPECT_EQ(transcript.Text().find("error"), std::string::npos) << transcript.Text();
}

// ---- The phone's conditions and the run's own checks ----

TEST_F(HostTest, TheCameraPermissionSetInThePhoneIsSeenAtTheNextStartOnly) {
    HostRun first = RunHost(_data, "wait 1\ncamera refused\nquit\n");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("phone: camera permission refused in the phone's settings; the app sees it at its next start"),
              std::string::npos) << first.out;
    // The newline at the end matters: the command's own answer begins with the same words but goes
    // on with "in the phone's settings", so only the line of a start can match.
    EXPECT_EQ(first.out.find("phone: camera permission refused\n"), std::string::npos) << "not in the run that set it";
    struct Case {
        const char* set;
        const char* seenAtStart;
    };
    // Each run reports what the run before it set and then sets the next state: the first run
    // refused, so the second starts refused and grants, and the third starts granted and refuses.
    for (const Case c : {Case{"granted", "phone: camera permission refused\n"}, Case{"refused", "phone: camera permission granted\n"}}) {
        HostRun next = RunHost(_data, std::string("wait 1\ncamera ") + c.set + "\nquit\n");
        ASSERT_EQ(next.status, 0) << next.out;
        EXPECT_NE(next.out.find(c.seenAtStart), std::string::npos) << next.out;
    }
    // The closing brace is missing, so the file is not valid JSON. The host must say so and still
    // end with status 0.
    std::ofstream(_data / "phone-permissions.json") << "{\"android.permission.CAMERA\": 5";
    HostRun broken = RunHost(_data, "quit\n");
    EXPECT_EQ(broken.status, 0) << broken.out;
    EXPECT_NE(broken.out.find("phone: the kept permissions in phone-permissions.json cannot be read; the phone asks the user again"),
              std::string::npos) << broken.out;
}

TEST_F(HostTest, PhoneConditionCommandsSayWhatTheyDidOrWhyNot) {
    struct Case {
        const char* command;
        const char* line;  // what the transcript says
        bool fails;
    };
    // For a wrong argument the whole rest of the line is quoted, as "up now" shows, and a missing
    // one is quoted as an empty text.
    const Case cases[] = {
        {"ads fail", "ads: the ad networks fail every load", false},
        {"ads fill", "ads: the ad networks fill their loads", false},
        {"ads sometimes", "command: ads: takes fill or fail, not \"sometimes\"", true},
        {"chat down", "chat backend: down", false},
        {"chat slow 12.5", "chat backend: slow: answers take 12.5 s", false},
        {"chat up", "chat backend: up", false},
        {"chat slow", "command: chat: slow needs the seconds an answer takes, from 0 to 86400, not \"\"", true},
        {"chat slow -1", "command: chat: slow needs the seconds an answer takes, from 0 to 86400, not \"-1\"", true},
        {"chat sideways", "command: chat: takes up, down or slow SECONDS, not \"sideways\"", true},
        {"chat up now", "command: chat: takes up, down or slow SECONDS, not \"up now\"", true},
        {"camera maybe", "command: camera: takes granted or refused, not \"maybe\"", true},
        {"stats now", "command: stats: takes no argument", true},
        {"watchdog soon", "command: watchdog: needs a number of seconds, not \"soon\"", true},
        {"watchdog 5", "watchdog: a frame longer than 5 s of wall time is a hang", false},
        {"watchdog 0", "watchdog: off", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Each command gets its own run, so its exit status belongs to it alone. The script needs
        // no `quit`, since its end quits as well.
        HostRun r = RunHost(_data, std::string(c.command) + "\n");
        EXPECT_EQ(r.status, c.fails ? 1 : 0) << r.out;
        // The bracket before and the newline after tie the match to a whole message, so extra
        // words at either end would fail.
        EXPECT_NE(r.out.find(std::string("] ") + c.line + "\n"), std::string::npos) << r.out;
    }
}

TEST_F(HostTest, StatsCountTheLiveObjectsAndNoStoppedException) {
    HostRun r = RunHost(_data, "stats\nwait 5\nstats\nquit\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("[    0.000] stats: objects="), std::string::npos) << r.out;
    auto later = r.out.find("[    5.000] stats: objects=");
    ASSERT_NE(later, std::string::npos) << r.out;
    // atoi reads the digits behind the prefix and stops at the first other character: "objects=42
    // " gives 42, which is more than 10.
    EXPECT_EQ(std::atoi(r.out.c_str() + later + std::string("[    5.000] stats: objects=").size()) > 10, true)
        << "the first scenes hold objects by now: " << r.out;
    // The search starts at the second stats line, so the count printed at 0.000 can't satisfy it.
    EXPECT_NE(r.out.find("exceptions=0\n", later), std::string::npos) << r.out;
}

TEST(HostWatchdogTest, AFrameLongerThanTheLimitEndsTheRunAsAHang) {
    // The block runs in a child process, because the watch ends its process with _exit. It looks
    // every 0.1 s, so a limit of 0.2 s is usually reported as 0.2 or 0.3; the pattern allows up to
    // 0.9 for a busy machine. If the watch stayed silent, the loop would end after 10 s and exit
    // with 0, which fails the test instead of hanging it.
    EXPECT_EXIT(
        {
            HostWatchdog dog;
            dog.SetLimit(0.2);
            dog.Begin(7, "a frame");
            // Stuck in app code: the watch ends the process from its own thread.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < until) {
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(HostWatchdog::kHangStatus),
        "ringlet: hang: frame 7 \\(a frame\\) has taken 0\\.[2-9] s of wall time, more than 0\\.2 s");
}

TEST(HostWatchdogTest, WorkWithinTheLimitOrWithTheWatchOffGoesOn) {
    HostWatchdog dog;
    // No thread exists yet, since SetLimit starts it at the first limit above 0.
    dog.Begin(1, "a frame");  // no limit yet: never watched
    dog.End();
    dog.SetLimit(30);
    // Begin and End change places quickly while the watch runs in its own thread, so a look may
    // fall inside or between frames; neither may count as a hang with a limit of 30 s.
    for (int frame = 2; frame < 1000; ++frame) {
        dog.Begin(frame, "a frame");
        dog.End();
    }
    // This does not stop the thread: it goes on waking and finds no limit. The destructor stops
    // and joins it when the test ends.
    dog.SetLimit(0);
    // Reaching this line is the check, because a hang report would have ended the whole test
    // program.
    SUCCEED() << "still running";
}

}  // namespace
