#include "engine/store/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Far more backups than a folder should ever hold; the bound only stops a runaway loop.
constexpr int kMaxBackups = 100000;

std::string Failure(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Writes and syncs an open file, then closes it; the descriptor is closed on every path.
int WriteSyncClose(IFileSystem& fs, int fd, std::span<const std::string_view> pieces, const char*& step) {
    step = "write";
    int error = 0;
    for (auto piece : pieces)
        if ((error = fs.Write(fd, piece))) break;
    if (error == 0) {
        step = "fsync";
        error = fs.Sync(fd);
    }
    if (error != 0) {
        fs.Close(fd);
        return error;
    }
    step = "close";
    return fs.Close(fd);
}

}  // namespace

std::filesystem::path AtomicFile::BackupName(const std::filesystem::path& path, int n) {
    auto name = path;
    name += ".bak-" + std::to_string(n);
    return name;
}

std::filesystem::path AtomicFile::TempName(const std::filesystem::path& path) {
    auto name = path;
    name += ".tmp";
    return name;
}

std::string AtomicFile::Write(IFileSystem& fs, const std::filesystem::path& path,
                              std::span<const std::string_view> pieces) {
    const auto temp = TempName(path);
    int fd = -1;
    if (int error = fs.Open(temp, false, fd)) return Failure("open", error);
    const char* step = "";
    if (int error = WriteSyncClose(fs, fd, pieces, step)) {
        fs.Remove(temp);
        return Failure(step, error);
    }
    if (int error = fs.Rename(temp, path)) {
        fs.Remove(temp);
        return Failure("rename", error);
    }
    // The new content is in place; without this the rename itself might not survive a power cut.
    if (int error = fs.SyncDirectory(FolderOf(path))) return Failure("folder fsync", error);
    return {};
}

std::string AtomicFile::Prepare(IFileSystem& fs, const std::filesystem::path& path, std::size_t expectedBytes,
                                int& fd) {
    fd = -1;
    const auto temp = TempName(path);
    // Made exclusively, so that a file prepared ahead is never opened and truncated by another
    // writer while its owner still holds it; a name left over (by a killed process, or taken
    // by another store on the same file) is taken back, and its holder then finds it gone.
    int file = -1;
    int error = fs.Open(temp, true, file);
    if (error == EEXIST && fs.Remove(temp) == 0) error = fs.Open(temp, true, file);
    if (error) return Failure("open", error);
    fs.Reserve(file, expectedBytes);
    fd = file;
    return {};
}

std::string AtomicFile::Replace(IFileSystem& fs, const std::filesystem::path& path,
                                std::span<const std::string_view> pieces, int& fd) {
    const auto temp = TempName(path);
    int file = std::exchange(fd, -1);
    // A file made ahead is renamed by its name, so that name must still be this file's: another
    // store on the same file may have taken it since (see Prepare).
    bool ours = false;
    if (file >= 0 && (fs.Names(temp, file, ours) != 0 || !ours)) {
        fs.Close(file);
        file = -1;
    }
    if (file < 0) {
        std::size_t bytes = 0;
        for (auto piece : pieces) bytes += piece.size();
        if (std::string failure = Prepare(fs, path, bytes, file); !failure.empty()) return failure;
    }
    for (auto piece : pieces) {
        if (int error = fs.Write(file, piece)) {
            fs.Close(file);
            fs.Remove(temp);
            return Failure("write", error);
        }
    }
    if (int error = fs.Rename(temp, path)) {
        fs.Close(file);
        fs.Remove(temp);
        return Failure("rename", error);
    }
    fd = file;
    return {};
}

std::string AtomicFile::Settle(IFileSystem& fs, int fd, const std::filesystem::path& path) {
    // The rename came first, so where the file system logs it with the file, this one sync
    // makes both durable; a folder sync after it would cost a second flush of the device.
    if (int error = fs.Sync(fd)) return Failure("fsync", error);
    if (fs.FileSyncKeepsRename(FolderOf(path))) return {};
    if (int error = fs.SyncDirectory(FolderOf(path))) return Failure("folder fsync", error);
    return {};
}

std::string AtomicFile::MoveAside(IFileSystem& fs, const std::filesystem::path& path,
                                  std::filesystem::path& backup) {
    for (int n = 1; n <= kMaxBackups; ++n) {
        backup = BackupName(path, n);
        int error = fs.Link(path, backup);
        if (error == EEXIST) continue;
        if (error) return Failure("link", error);
        if ((error = fs.Remove(path))) return Failure("unlink", error);
        if ((error = fs.SyncDirectory(FolderOf(path)))) return Failure("folder fsync", error);
        return {};
    }
    return "no free backup name";
}

std::string AtomicFile::CopyAside(IFileSystem& fs, const std::filesystem::path& path, std::string_view bytes,
                                  std::filesystem::path& backup) {
    for (int n = 1; n <= kMaxBackups; ++n) {
        backup = BackupName(path, n);
        int fd = -1;
        int error = fs.Open(backup, true, fd);
        if (error == EEXIST) continue;
        if (error) return Failure("open", error);
        const char* step = "";
        if ((error = WriteSyncClose(fs, fd, std::span<const std::string_view>(&bytes, 1), step))) {
            fs.Remove(backup);
            return Failure(step, error);
        }
        if ((error = fs.SyncDirectory(FolderOf(path)))) return Failure("folder fsync", error);
        return {};
    }
    return "no free backup name";
}

}  // namespace engine
