/*
 * Turns Linux file calls into functions that mostly answer 0 or the errno value, handing
 * descriptors and flags back through reference parameters. Errno is saved before a close that
 * could change it. Descriptors from Open and Hold are the caller's to close, while ReadAll and
 * SyncDirectory close their own. Every open is close-on-exec, so a program started later does not
 * inherit the files.
 */
#include "engine/store/PosixFileSystem.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/store/LaterWork.h"

namespace engine {

std::shared_ptr<IFileSystem> PosixFileSystem::Shared() {
    static auto fs = std::make_shared<PosixFileSystem>();
    return fs;
}

int PosixFileSystem::ReadAll(const std::filesystem::path& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    out.clear();
    struct stat st {};
    // The size is just a hint that saves regrowing the string; the loop reads until the end, so a
    // file that changed size meanwhile is still read to its end.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            int error = errno;
            ::close(fd);
            return error;
        }
    }
    ::close(fd);
    return 0;
}

// Folders the stores make are the user's alone (they hold chat history and the device
// identifier); a folder that is there already keeps the mode its owner gave it.
int PosixFileSystem::CreateDirectories(const std::filesystem::path& folder) {
    if (folder.empty()) return 0;
    if (!folder.has_filename()) return CreateDirectories(folder.parent_path());  // "data/"
    struct stat st {};
    // stat follows symbolic links, so a link to a folder counts as a folder.
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    // Parents come first: for a missing "a/b", "a" is made and then "a/b". The first error stops
    // the rest.
    if (int error = CreateDirectories(folder.parent_path())) return error;
    if (::mkdir(folder.c_str(), 0700) != 0) {
        int error = errno;
        // Made meanwhile by someone else, or a trailing "." or "..": fine if it is a folder now.
        return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : error;
    }
    return 0;
}

int PosixFileSystem::Open(const std::filesystem::path& path, bool exclusive, int& fd) {
    // With O_EXCL a name already in use gives EEXIST; without it the existing file would be
    // emptied.
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (exclusive ? O_EXCL : 0);
    // Only the user reads the stores' files; the umask can take more away, never add.
    fd = ::open(path.c_str(), flags, 0600);
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::Write(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take only part of the data: if 4 of 10 bytes went out, the next round sends
        // the other 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int PosixFileSystem::Sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int PosixFileSystem::Reserve(int fd, std::size_t bytes) {
    // fallocate refuses a length of zero, so nothing to reserve counts as success.
    if (bytes == 0) return 0;
    // KEEP_SIZE sets blocks aside without changing the file's length, so unused room never shows
    // up as zero bytes at its end.
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes)) == 0 ? 0 : errno;
}

// Not retried on EINTR: Linux has released the descriptor by then, and its number may already
// belong to another file.
int PosixFileSystem::Close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

void PosixFileSystem::CloseLater(int fd) {
    // The caller must not use fd after this call, and a failed close goes unreported.
    LaterWork::Post([fd] { ::close(fd); });
}

int PosixFileSystem::Hold(const std::filesystem::path& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Replaces an existing target in one step; Link below fails with EEXIST instead, so it cannot
    // overwrite anything.
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystem::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystem::Remove(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystem::Names(const std::filesystem::path& path, int fd, bool& same) {
    same = false;
    struct stat open {}, named {};
    if (::fstat(fd, &open) != 0) return errno;
    // A missing name is an answer, not an error: 0 with same left false.
    if (::stat(path.c_str(), &named) != 0) return errno == ENOENT ? 0 : errno;
    // Inode numbers are unique only within one device, so both must match.
    same = open.st_dev == named.st_dev && open.st_ino == named.st_ino;
    return 0;
}

int PosixFileSystem::SyncDirectory(const std::filesystem::path& folder) {
    // The parent path of a bare file name is empty, which here means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

bool PosixFileSystem::FileSyncKeepsRename(const std::filesystem::path& folder) {
    struct statfs fs {};
    if (::statfs(folder.empty() ? "." : folder.c_str(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53UL:      // ext4 (and ext2, ext3)
        case 0x58465342UL:  // XFS
        case 0x9123683EUL:  // Btrfs
        case 0xF2F52010UL:  // F2FS
            return true;
        default:
            // A file system not listed, like a failed query above, gets the cautious answer.
            return false;
    }
}

}  // namespace engine
