#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

// The host program started as a person starts it, for tests that talk to it while it runs: its
// transcript is read as it comes, signals are sent to it, and its exit is awaited with a
// deadline. With a terminal, standard input is a pseudo-terminal, so the host runs interactively.
class HostProcess {
public:
    enum class Input { Terminal, Script };
    using Clock = std::chrono::steady_clock;

    HostProcess(const std::vector<std::string>& args, Input input) {
        int out[2];
        if (::pipe(out) != 0) return;
        int terminal = -1;
        if (input == Input::Terminal) {
            _input = ::posix_openpt(O_RDWR | O_NOCTTY);
            if (_input < 0 || ::grantpt(_input) != 0 || ::unlockpt(_input) != 0) return;
            terminal = ::open(::ptsname(_input), O_RDWR | O_NOCTTY);
            termios mode{};
            ::tcgetattr(terminal, &mode);
            mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);  // nobody reads the echo back
            ::tcsetattr(terminal, TCSANOW, &mode);
        }
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(terminal >= 0 ? terminal : ::open("/dev/null", O_RDONLY), STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        if (terminal >= 0) ::close(terminal);
        _output = out[0];
    }
    ~HostProcess() {
        if (_pid > 0 && !_ended) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_output >= 0) ::close(_output);
        if (_input >= 0) ::close(_input);
    }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    void Type(const std::string& line) {
        std::string text = line + "\n";
        (void)!::write(_input, text.data(), text.size());
    }
    // Reads the transcript until it holds `text`; false when it did not come by the deadline.
    bool ReadUntil(const std::string& text, Clock::duration within) {
        auto deadline = Clock::now() + within;
        while (_transcript.find(text) == std::string::npos)
            if (!ReadSome(deadline)) return false;
        return true;
    }
    void Signal(int signal) {
        if (_pid > 0) ::kill(_pid, signal);
    }
    // The exit status, once the program ended by the deadline; -1 when it is still running (it is
    // then killed) or a signal ended it.
    int AwaitExit(Clock::duration within) {
        auto deadline = Clock::now() + within;
        while (ReadSome(deadline)) {
        }
        if (!_outputEnded) return -1;  // it runs on
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Transcript() const { return _transcript; }

private:
    // False at the end of the output or at the deadline (or a failed read, taken for the end).
    bool ReadSome(Clock::time_point deadline) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{_output, POLLIN, 0};
        if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
        char buffer[4096];
        ssize_t n = ::read(_output, buffer, sizeof buffer);
        if (n <= 0) {
            _outputEnded = true;
            return false;
        }
        _transcript.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t _pid = -1;
    int _output = -1;
    int _input = -1;
    bool _ended = false;
    bool _outputEnded = false;
    std::string _transcript;
};
