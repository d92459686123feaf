#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace session {

// One run of the host program in script mode, as the session drives it: commands go to its
// standard input one line at a time and are kept in a script file that replays the run; its
// transcript is read back as it comes and kept beside the script; its error output goes to a
// file of its own, where sanitizer reports land.
class HostLink {
public:
    using Clock = std::chrono::steady_clock;

    // How the run ended.
    struct Exit {
        bool exited = false;  // by itself, with `status`; otherwise a signal ended it
        int status = 0;
        int signal = 0;
        long peakKilobytes = 0;  // the most resident memory the host had
    };

    // Starts `args[0]` with the rest of `args`, and `environment` ("NAME=value") over this
    // process's own.
    // `files` is the beginning of the paths it writes: files + ".script", ".out" and ".err".
    HostLink(const std::vector<std::string>& args, const std::vector<std::string>& environment,
             const std::filesystem::path& files);
    ~HostLink();
    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;

    bool Started() const { return _pid > 0; }
    // Sends one command line (kept in the script); false when the host no longer reads.
    bool Send(const std::string& line);
    // Reads the transcript until a line containing `marker`; answers everything read since the
    // last call, up to and including that line. False when the output ended first (the host
    // exited) or the deadline passed; `read` then holds what came.
    bool ReadUntil(const std::string& marker, Clock::duration within, std::string& read);
    // The host closed its output: it ended, or is about to.
    bool OutputEnded() const { return _outputEnded; }
    // Ends the host at once (SIGKILL), wherever it is.
    void Kill();
    // Waits for the host to end, after closing its input (a script's end quits it).
    Exit Wait();
    std::string ErrorOutput() const;
    const std::filesystem::path& ScriptPath() const { return _scriptPath; }

private:
    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    bool _outputEnded = false;
    std::string _pending;  // read but not yet answered
    std::FILE* _script = nullptr;
    std::FILE* _transcript = nullptr;
    std::filesystem::path _scriptPath, _errorPath;
    bool _waited = false;
    Exit _exit;
};

}  // namespace session
