/*
 * Checks the permission bits of the folders and files that the file system class, the atomic file
 * helpers and a whole store create. The umask is cleared for each test, so the bits seen are
 * exactly those the calls asked for.
 */
#include "engine/store/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "engine/store/AtomicFile.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The modes must come from the calls themselves, not from a strict umask of the machine.
class PosixFileSystemTest : public ::testing::Test {
protected:
    // The umask belongs to the whole process, so the old one is kept here and put back in
    // TearDown.
    void SetUp() override { _umask = ::umask(0); }
    void TearDown() override { ::umask(_umask); }
    // Answers the permission bits without the file type, or 0 when the path cannot be read, which
    // matches none of the modes expected below.
    static unsigned ModeOf(const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777u : 0u;
    }
    TestFolder folder;
    PosixFileSystem files;
    mode_t _umask = 0;
};

TEST_F(PosixFileSystemTest, FoldersItMakesAreTheUsersAloneAndFoldersThereKeepTheirMode) {
    ASSERT_EQ(files.CreateDirectories(folder / "share/ringlet/"), 0);
    EXPECT_EQ(ModeOf(folder / "share"), 0700u);
    EXPECT_EQ(ModeOf(folder / "share/ringlet"), 0700u);

    fs::create_directory(folder / "shared");
    fs::permissions(folder / "shared", fs::perms(0755));
    ASSERT_EQ(files.CreateDirectories(folder / "shared"), 0);
    // Only the missing child is made, with 0700; its parent keeps 0755.
    ASSERT_EQ(files.CreateDirectories(folder / "shared/data"), 0);
    EXPECT_EQ(ModeOf(folder / "shared"), 0755u);
    EXPECT_EQ(ModeOf(folder / "shared/data"), 0700u);

    TestFolder::Write(folder / "file", "x");
    EXPECT_EQ(files.CreateDirectories(folder / "file"), ENOTDIR);
    // The file is met as a parent here, and its ENOTDIR comes back up through the recursion.
    EXPECT_EQ(files.CreateDirectories(folder / "file/data"), ENOTDIR);
}

TEST_F(PosixFileSystemTest, EveryFileTheStoresWriteIsTheUsersAlone) {
    const auto path = folder / "saves.json";
    // A file of an earlier version, readable by all: the next write replaces it by a private one.
    TestFolder::Write(path, "{}");
    fs::permissions(path, fs::perms(0644));
    ASSERT_EQ(AtomicFile::Write(files, path, "{\"a\":1}"), "");
    // Opening an existing file does not change its mode, so 0600 shows that a new file took the
    // place of the 0644 one.
    EXPECT_EQ(ModeOf(path), 0600u);

    fs::path backup;
    ASSERT_EQ(AtomicFile::CopyAside(files, path, "kept", backup), "");
    EXPECT_EQ(ModeOf(backup), 0600u);
    // The copy above is a new file that needs its own mode, while a move carries the mode along.
    ASSERT_EQ(AtomicFile::MoveAside(files, path, backup), "");
    EXPECT_EQ(ModeOf(backup), 0600u);

    // The same promise through a store that was given no file system, for both the folder and the
    // file it makes.
    SaveStore store(folder / "data");
    EXPECT_TRUE(store.Save("KEY_DATA_101", 41));
    EXPECT_EQ(ModeOf(folder / "data"), 0700u);
    EXPECT_EQ(ModeOf(store.FilePath()), 0600u);
}

}  // namespace
}  // namespace engine
