#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/chat-backend/DevCerts.h"
#include "tools/chat-backend/testkit/DevClient.h"

// The run command's wrapper (with-loopback-backend.sh) as the run command starts it, with the
// real chat backend and a stand-in for the host program. Real processes: waits poll real time
// with a deadline.
namespace tools {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kBuiltinAddress = "https://127.0.0.1:8443";

// Answers --print-setting chat/url as the host does (the built-in address under an empty
// settings file, else the address in "configured"); a run records its arguments in "args" and
// ends with the status read from standard input, or with 128 + the signal that stops it.
constexpr const char* kFakeHost = R"HOST(#!/usr/bin/env -S --default-signal=INT bash
trap 'exit 130' INT
trap 'exit 143' TERM
dir="$(dirname "$0")"
settings="" print="" previous=""
for a in "$@"; do
  case "$previous" in --settings) settings="$a" ;; --print-setting) print="$a" ;; esac
  previous="$a"
done
if [ -n "$print" ]; then
  if [ -n "$settings" ] && [ "$(cat "$settings")" = "{}" ]; then echo "BUILTIN"; else cat "$dir/configured"; fi
  exit 0
fi
printf '%s\n' "$@" >"$dir/args.part" && mv "$dir/args.part" "$dir/args"
read -r status || status=0
exit "${status:-0}"
)HOST";

bool Accepts(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

class WithLoopbackBackendTest : public ::testing::Test {
public:
    // A line to the host's standard input: the stand-in exits with it as its status.
    void Type(const std::string& line) {
        std::string text = line + "\n";
        ASSERT_EQ(::write(_input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

protected:
    void SetUp() override {
        ASSERT_TRUE(DevCerts::Available()) << "no development certificates in "
                                           << DevCerts::Folder() << "; run tools/make-dev-certs.sh";
        _dir = fs::temp_directory_path() /
               ("ringlet-loopback-" + std::to_string(std::random_device{}()));
        fs::create_directories(_dir);
        std::string host = kFakeHost;
        host.replace(host.find("BUILTIN"), 7, kBuiltinAddress);
        std::ofstream(_dir / "host") << host;
        fs::permissions(_dir / "host", fs::perms::owner_all);
        Configure(kBuiltinAddress);
    }
    void TearDown() override {
        // The whole group: a backend the wrapper failed to stop must not outlive the test.
        if (_group > 0) ::kill(-_group, SIGKILL);
        if (_pid > 0) ::waitpid(_pid, nullptr, 0);
        if (_input >= 0) ::close(_input);
        fs::remove_all(_dir);
    }

    // The chat address the stand-in's settings give.
    void Configure(const std::string& address) {
        std::ofstream(_dir / "configured") << address << "\n";
    }

    // Starts the wrapper in a process group of its own, its standard input a pipe from here.
    void Start(const std::vector<std::string>& hostArgs, const std::string& certsFolder = "") {
        std::vector<std::string> args = {
            "/bin/bash", RINGLET_SOURCE_DIR "/tools/chat-backend/with-loopback-backend.sh",
            RINGLET_CHAT_BACKEND, (_dir / "host").string()};
        args.insert(args.end(), hostArgs.begin(), hostArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int in[2];
        ASSERT_EQ(::pipe(in), 0);
        std::string errors = (_dir / "stderr").string();
        _pid = ::fork();
        if (_pid == 0) {
            ::setpgid(0, 0);
            ::dup2(in[0], STDIN_FILENO);
            ::close(in[1]);
            int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, STDERR_FILENO);
            ::dup2(err, STDOUT_FILENO);
            if (!certsFolder.empty()) ::setenv("RINGLET_DEV_CERTS", certsFolder.c_str(), 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::setpgid(_pid, _pid);  // as the child does, whichever runs first
        ::close(in[0]);
        _input = in[1];
        _group = _pid;
    }
    // The stand-in host's arguments, once it runs; empty when it did not start in time.
    std::vector<std::string> HostArgs(Clock::duration within = 10s) {
        auto deadline = Clock::now() + within;
        while (!fs::exists(_dir / "args") && Clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        std::vector<std::string> lines;
        std::ifstream in(_dir / "args");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The wrapper's exit status; -1 when it was still running at the deadline or a signal ended it.
    int AwaitExit(Clock::duration within = 10s) {
        auto deadline = Clock::now() + within;
        int status = 0;
        while (Clock::now() < deadline) {
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }
    std::string Errors() const {
        std::stringstream text;
        text << std::ifstream(_dir / "stderr").rdbuf();
        return text.str();
    }

    fs::path _dir;
    pid_t _pid = -1;
    pid_t _group = -1;
    int _input = -1;
};

// How the run ends, and the wrapper's status then: the host's own, or 128 + the signal the host
// was passed.
struct Ending {
    const char* name;
    void (*end)(WithLoopbackBackendTest&, pid_t wrapper);
    std::vector<int> statuses;
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class WithLoopbackBackendEndingTest : public WithLoopbackBackendTest,
                                      public ::testing::WithParamInterface<Ending> {};

TEST_P(WithLoopbackBackendEndingTest,
       TheHostReachesItsBackendOverHttpsAndTheBackendIsGoneAfterwards) {
    Start({"--demo"});
    auto args = HostArgs();
    ASSERT_EQ(args.size(), 3u) << Errors();
    EXPECT_EQ(args[0], "--demo");
    EXPECT_EQ(args[1], "--set");
    const std::string prefix = "chat/url=https://127.0.0.1:";
    ASSERT_EQ(args[2].rfind(prefix, 0), 0u) << args[2];
    const std::string url = args[2].substr(std::string("chat/url=").size());
    const int port = std::stoi(args[2].substr(prefix.size()));
    EXPECT_NE(Errors().find("chat backend on " + url + "/chat"), std::string::npos) << Errors();

    auto reply = Fetch(url + "/chat?prompt=Hello%21&level=2&user=u", true);
    ASSERT_EQ(reply.code, CURLE_OK) << curl_easy_strerror(reply.code);
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(nlohmann::json::parse(reply.body).contains("text")) << reply.body;

    const pid_t wrapper = _pid;
    GetParam().end(*this, wrapper);
    int status = AwaitExit();
    EXPECT_NE(std::find(GetParam().statuses.begin(), GetParam().statuses.end(), status),
              GetParam().statuses.end())
        << status << "\n"
        << Errors();
    EXPECT_FALSE(Accepts(port));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WithLoopbackBackendEndingTest,
    ::testing::Values(
        Ending{"the host quits", [](WithLoopbackBackendTest& run, pid_t) { run.Type("3"); }, {3}},
        Ending{"SIGTERM to the script",
               [](WithLoopbackBackendTest&, pid_t p) { ::kill(p, SIGTERM); },
               {130}},
        Ending{"SIGINT to the script",
               [](WithLoopbackBackendTest&, pid_t p) { ::kill(p, SIGINT); },
               {143}},
        // Ctrl-C at a terminal: the whole group; the host quits on whichever comes first.
        Ending{"SIGINT to the process group",
               [](WithLoopbackBackendTest&, pid_t p) { ::kill(-p, SIGINT); },
               {130, 143}}),
    [](const auto& ending) {
        std::string name = ending.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(WithLoopbackBackendTest, AChatAddressOfTheUsersIsUsedAndNoBackendStarts) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* configured;
    };
    const Case cases[] = {
        {"--set chat/url, even the built-in address",
         {"--set", std::string("chat/url=") + kBuiltinAddress},
         kBuiltinAddress},
        {"--set chat as an object",
         {"--set", R"(chat={"url":"https://chat.example.invalid"})"},
         kBuiltinAddress},
        {"settings with another address", {"--demo"}, "https://chat.example.invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.configured);
        fs::remove(_dir / "args");
        Start(c.args);
        EXPECT_EQ(HostArgs(), c.args) << Errors();
        Type("0");
        EXPECT_EQ(AwaitExit(), 0);
        EXPECT_EQ(Errors().find("chat backend on"), std::string::npos) << Errors();
        ::close(_input);
        _input = -1;
    }
}

TEST_F(WithLoopbackBackendTest, ABackendThatCannotStartIsReportedAndTheHostDoesNotRun) {
    fs::create_directories(_dir / "no-certs");
    Start({"--demo"}, (_dir / "no-certs").string());
    EXPECT_EQ(AwaitExit(), 1);
    EXPECT_NE(Errors().find("the loopback chat backend did not start"), std::string::npos)
        << Errors();
    EXPECT_FALSE(fs::exists(_dir / "args"));
}

}  // namespace
}  // namespace tools
