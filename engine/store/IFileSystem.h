#pragma once
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The few file operations the stores make. Every call answers 0 or an errno value, so that tests
// can put in their own implementation and fail any one call to see that nothing is lost.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // ENOENT when the file does not exist.
    virtual int ReadAll(const std::filesystem::path& path, std::string& out) = 0;
    virtual int CreateDirectories(const std::filesystem::path& folder) = 0;
    // Opens for writing, truncating; with exclusive, fails with EEXIST when the file exists.
    virtual int Open(const std::filesystem::path& path, bool exclusive, int& fd) = 0;
    // Writes all of data or fails.
    virtual int Write(int fd, std::string_view data) = 0;
    virtual int Sync(int fd) = 0;
    // Sets aside room for a file's first `bytes` without changing its size, so that writing them
    // later needs no allocation (and a rename over another file then starts no writing of its
    // own). Only a hint: callers go on whatever it answers.
    virtual int Reserve(int /*fd*/, std::size_t /*bytes*/) { return 0; }
    virtual int Close(int fd) = 0;
    // Closes fd at some later moment, off the caller's thread where it can: the last close of a
    // file that was replaced or removed frees its storage, which on a busy disk takes
    // milliseconds. For descriptors whose close cannot fail in a way that matters (files already
    // synced, replaced or removed).
    virtual void CloseLater(int fd) { Close(fd); }
    // Opens path for reading only, to keep its storage alive past a rename over it, so that
    // freeing it is left to CloseLater. ENOENT when there is no such file.
    virtual int Hold(const std::filesystem::path& /*path*/, int& fd) {
        fd = -1;
        return ENOSYS;
    }
    // Replaces to atomically.
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // A second name for from; EEXIST when to exists, which is never replaced.
    virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Remove(const std::filesystem::path& path) = 0;
    // Whether path names the file open on fd (same is false when it names another one or none).
    virtual int Names(const std::filesystem::path& path, int fd, bool& same) = 0;
    // Makes the folder's entries (a rename, a new name) durable.
    virtual int SyncDirectory(const std::filesystem::path& folder) = 0;
    // Whether, in folder, syncing a file that was renamed there also makes the rename durable,
    // so that syncing the folder after it adds only a second flush of the device. Answering
    // false is always safe.
    virtual bool FileSyncKeepsRename(const std::filesystem::path& /*folder*/) { return false; }
};

}  // namespace engine
