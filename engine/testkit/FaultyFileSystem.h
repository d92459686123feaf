#pragma once
#include <cerrno>
#include <string>
#include <vector>

#include "engine/store/PosixFileSystem.h"

namespace engine {

// The real file system with calls made to fail, for tests: FailCall(n) makes the n-th call from
// now answer an error without doing anything, FailNamed every call of that name. The error fits
// the call: ENOSPC for a write, EACCES for an open, a rename or a link, EIO for the rest.
class FaultyFileSystem : public PosixFileSystem {
public:
    static int ErrorFor(const std::string& call) {
        if (call == "Write") return ENOSPC;
        if (call == "Open" || call == "Rename" || call == "Link") return EACCES;
        return EIO;
    }
    void FailCall(int n) {
        _countdown = n;
        _calls.clear();
        _failed.clear();
    }
    void FailNamed(const std::string& name) { _failName = name; }
    void Heal() {
        _countdown = 0;
        _failName.clear();
    }
    const std::vector<std::string>& Calls() const { return _calls; }
    // The name of the call that was failed, empty when none was.
    const std::string& Failed() const { return _failed; }

    int ReadAll(const std::filesystem::path& p, std::string& out) override {
        if (int e = Fault("ReadAll")) return e;
        return PosixFileSystem::ReadAll(p, out);
    }
    int CreateDirectories(const std::filesystem::path& p) override {
        if (int e = Fault("CreateDirectories")) return e;
        return PosixFileSystem::CreateDirectories(p);
    }
    int Open(const std::filesystem::path& p, bool exclusive, int& fd) override {
        if (int e = Fault("Open")) return e;
        return PosixFileSystem::Open(p, exclusive, fd);
    }
    int Write(int fd, std::string_view data) override {
        if (int e = Fault("Write")) return e;
        return PosixFileSystem::Write(fd, data);
    }
    int Sync(int fd) override {
        if (int e = Fault("Sync")) return e;
        return PosixFileSystem::Sync(fd);
    }
    // A failed close still releases the descriptor, as close(2) does.
    int Close(int fd) override {
        int error = Fault("Close");
        int real = PosixFileSystem::Close(fd);
        return error ? error : real;
    }
    int Rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
        if (int e = Fault("Rename")) return e;
        return PosixFileSystem::Rename(a, b);
    }
    int Link(const std::filesystem::path& a, const std::filesystem::path& b) override {
        if (int e = Fault("Link")) return e;
        return PosixFileSystem::Link(a, b);
    }
    int Remove(const std::filesystem::path& p) override {
        if (int e = Fault("Remove")) return e;
        return PosixFileSystem::Remove(p);
    }
    int SyncDirectory(const std::filesystem::path& p) override {
        if (int e = Fault("SyncDirectory")) return e;
        return PosixFileSystem::SyncDirectory(p);
    }

private:
    int Fault(const char* name) {
        _calls.emplace_back(name);
        bool fail = (_countdown > 0 && --_countdown == 0) || _failName == name;
        if (!fail) return 0;
        _failed = name;
        return ErrorFor(name);
    }

    int _countdown = 0;
    std::string _failName;
    std::string _failed;
    std::vector<std::string> _calls;
};

}  // namespace engine
