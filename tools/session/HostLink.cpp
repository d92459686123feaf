#include "tools/session/HostLink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <fstream>
#include <sstream>

extern char** environ;

namespace session {

namespace {

// An orderly quit saves and tears the app down: far less than this even in a sanitizer build.
constexpr auto kQuitWithin = std::chrono::seconds(60);

}  // namespace

HostLink::HostLink(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                   const std::filesystem::path& files)
    : _scriptPath(files.string() + ".script"), _errorPath(files.string() + ".err") {
    _script = std::fopen(_scriptPath.c_str(), "w");
    _transcript = std::fopen((files.string() + ".out").c_str(), "w");
    int in[2], out[2];
    if (!_script || !_transcript || ::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    // Everything the child needs is made before fork: only async-signal-safe calls after it.
    // An entry of `environment` takes the place of this process's own of the same name.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const auto& mine : environment) replaced = replaced || nameOf(mine) == nameOf(entry);
        if (!replaced) env.push_back(std::move(entry));
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp, argv;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int error = ::open(_errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    _pid = ::fork();
    if (_pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        if (error >= 0) ::dup2(error, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (error >= 0) ::close(error);
    _input = in[1];
    _output = out[0];
    // A host that died must not take the session with it when a command is written to it.
    ::signal(SIGPIPE, SIG_IGN);
}

HostLink::~HostLink() {
    if (_pid > 0 && !_waited) {
        Kill();
        Wait();
    }
    if (_input >= 0) ::close(_input);
    if (_output >= 0) ::close(_output);
    if (_script) std::fclose(_script);
    if (_transcript) std::fclose(_transcript);
}

bool HostLink::Send(const std::string& line) {
    std::fprintf(_script, "%s\n", line.c_str());
    std::fflush(_script);
    if (_input < 0) return false;
    std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(_input, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool HostLink::ReadUntil(const std::string& marker, Clock::duration within, std::string& read) {
    const auto deadline = Clock::now() + within;
    read.clear();
    for (;;) {
        // Whole lines only: the marker's line is answered once it has ended.
        for (std::size_t start = 0;;) {
            auto end = _pending.find('\n', start);
            if (end == std::string::npos) break;
            if (std::string_view(_pending).substr(start, end - start).find(marker) != std::string_view::npos) {
                read = _pending.substr(0, end + 1);
                _pending.erase(0, end + 1);
                return true;
            }
            start = end + 1;
        }
        if (_outputEnded) break;
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd ready{_output, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[8192];
        ssize_t n = ::read(_output, buffer, sizeof buffer);
        if (n <= 0) {
            _outputEnded = true;
            continue;
        }
        _pending.append(buffer, static_cast<std::size_t>(n));
        std::fwrite(buffer, 1, static_cast<std::size_t>(n), _transcript);
        std::fflush(_transcript);
    }
    read.swap(_pending);
    return false;
}

void HostLink::Kill() {
    if (_pid > 0 && !_waited) ::kill(_pid, SIGKILL);
}

HostLink::Exit HostLink::Wait() {
    if (_waited || _pid <= 0) return _exit;
    if (_input >= 0) {
        ::close(_input);
        _input = -1;
    }
    // The rest of the transcript, so the host never blocks on a full pipe while it quits.
    // A host that does not end within kQuitWithin is ended.
    std::string rest;
    const auto giveUp = Clock::now() + kQuitWithin;
    while (!_outputEnded && Clock::now() < giveUp) ReadUntil("\n\n\n", giveUp - Clock::now(), rest);
    if (!_outputEnded) ::kill(_pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (::wait4(_pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    _waited = true;
    _exit.exited = WIFEXITED(status);
    _exit.status = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    _exit.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    _exit.peakKilobytes = usage.ru_maxrss;
    return _exit;
}

std::string HostLink::ErrorOutput() const {
    std::ifstream in(_errorPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace session
