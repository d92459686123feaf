#pragma once
#include <memory>

#include "engine/store/IFileSystem.h"

namespace engine {

// The real file system, through plain POSIX calls.
class PosixFileSystem : public IFileSystem {
public:
    // The instance stores use when none is given.
    static std::shared_ptr<IFileSystem> Shared();

    int ReadAll(const std::filesystem::path& path, std::string& out) override;
    int CreateDirectories(const std::filesystem::path& folder) override;
    int Open(const std::filesystem::path& path, bool exclusive, int& fd) override;
    int Write(int fd, std::string_view data) override;
    int Sync(int fd) override;
    int Reserve(int fd, std::size_t bytes) override;
    int Close(int fd) override;
    // On the LaterWork thread.
    void CloseLater(int fd) override;
    int Hold(const std::filesystem::path& path, int& fd) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Remove(const std::filesystem::path& path) override;
    int Names(const std::filesystem::path& path, int fd, bool& same) override;
    int SyncDirectory(const std::filesystem::path& folder) override;
    // True on the journaling file systems that log a rename with the renamed file, so that its
    // fsync commits the rename too: ext4 (whose magic ext2 and ext3 share: a journal-less ext2
    // is taken for one), XFS, Btrfs and F2FS.
    bool FileSyncKeepsRename(const std::filesystem::path& folder) override;
};

}  // namespace engine
