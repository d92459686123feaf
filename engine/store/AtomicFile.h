#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/IFileSystem.h"

namespace engine {

// Whole-file replacement that a crash or a kill at any moment leaves with either the old or the
// new content, and backups that never replace an earlier backup. Each call answers an empty text
// on success, else what failed ("rename: No space left on device").
class AtomicFile {
public:
    // Writes a temporary file beside path, syncs it, renames it over path and syncs the folder.
    // A failure before the rename leaves path as it was and removes the temporary file.
    // The content is the pieces one after another.
    static std::string Write(IFileSystem& fs, const std::filesystem::path& path,
                             std::span<const std::string_view> pieces);
    static std::string Write(IFileSystem& fs, const std::filesystem::path& path, std::string_view bytes) {
        return Write(fs, path, std::span<const std::string_view>(&bytes, 1));
    }

    // Replaces path the same way but leaves both device flushes for Settle: from the moment it
    // answers, every process (a restarted one too) reads the new content, and a killed process
    // tears nothing; only a power cut before Settle may still find the old content. fd comes in
    // as a temporary file from Prepare, or -1 to create one here. On success fd is open on the
    // new file, for Settle; on failure path is as it was, the temporary file is gone and fd is -1.
    static std::string Replace(IFileSystem& fs, const std::filesystem::path& path,
                               std::span<const std::string_view> pieces, int& fd);
    // Creates the temporary file for the next Replace ahead of it, with room for about
    // expectedBytes: creating a file is most of what a replace costs on a busy disk.
    static std::string Prepare(IFileSystem& fs, const std::filesystem::path& path, std::size_t expectedBytes,
                               int& fd);
    // Flushes a file that Replace put in place, and its folder entry, to the device (one sync
    // where the file system logs the rename with the file, else a folder sync after it); fd
    // stays open.
    static std::string Settle(IFileSystem& fs, int fd, const std::filesystem::path& path);

    // Moves path to the first free name path.bak-N; backup receives that name.
    static std::string MoveAside(IFileSystem& fs, const std::filesystem::path& path,
                                 std::filesystem::path& backup);

    // Writes bytes to the first free name path.bak-N, leaving path itself alone.
    static std::string CopyAside(IFileSystem& fs, const std::filesystem::path& path, std::string_view bytes,
                                 std::filesystem::path& backup);

    static std::filesystem::path BackupName(const std::filesystem::path& path, int n);
    static std::filesystem::path TempName(const std::filesystem::path& path);
};

}  // namespace engine
