/*
 * Checks which paths get a content address and which addresses open again, on real files in a
 * temporary tree. SetUp declares one covered folder and leaves its sibling uncovered; the
 * declaration and the grants are static, so TearDown resets them before it deletes the tree. Cases
 * that open a file first make or write its address, then grant it, then ask for it.
 */
#include "engine/device/SharedFileAccess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAuthority = "org.example.files";

// A data folder holding "shot.png" and "save.json", beside a folder it does not cover.
class SharedFileAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps two runs on one machine out of each other's tree.
        root = fs::temp_directory_path() / ("ringlet-shared-" + std::to_string(std::random_device{}()));
        data = root / "data";
        outside = root / "outside";
        fs::create_directories(data);
        fs::create_directories(outside);
        for (const fs::path& f : {data / "shot.png", data / "save.json", outside / "secret.txt"}) std::ofstream(f) << "x";
        SharedFileAccess::Declare(kAuthority, {{"files", data}});
    }
    void TearDown() override {
        SharedFileAccess::Reset();
        std::error_code ec;
        // With an error code passed, a failed removal does not throw out of the teardown.
        fs::remove_all(root, ec);
    }
    fs::path root, data, outside;
};

TEST_F(SharedFileAccessTest, AFileInTheCoveredFolderGetsAnAddressUnderTheFoldersName) {
    EXPECT_EQ(SharedFileAccess::AddressFor(kAuthority, data / "shot.png"), "content://org.example.files/files/shot.png");
    fs::create_directories(data / "shots");
    EXPECT_EQ(SharedFileAccess::AddressFor(kAuthority, data / "shots" / "a.png"), "content://org.example.files/files/shots/a.png");
}

TEST_F(SharedFileAccessTest, PathsOutsideTheCoveredFoldersAreRefused) {
    fs::create_symlink(outside / "secret.txt", data / "link.txt");
    // The link lies inside by name but resolves to the uncovered file; the covered folder itself
    // is refused as well.
    for (const fs::path& p : {outside / "secret.txt", data / ".." / "outside" / "secret.txt", data / "link.txt", data,
                              fs::path("shot.png"), fs::path()}) {
        SCOPED_TRACE(p.string());
        EXPECT_THROW(SharedFileAccess::AddressFor(kAuthority, p), std::invalid_argument);
    }
    EXPECT_THROW(SharedFileAccess::AddressFor("org.example.other", data / "shot.png"), std::invalid_argument);
}

TEST_F(SharedFileAccessTest, OnlyTheGrantedFileOpens) {
    const std::string shot = SharedFileAccess::AddressFor(kAuthority, data / "shot.png");
    const std::string save = SharedFileAccess::AddressFor(kAuthority, data / "save.json");
    EXPECT_FALSE(SharedFileAccess::Open(shot));  // nothing granted yet
    SharedFileAccess::Grant(shot);
    SharedFileAccess::Grant("content://org.example.other/files/save.json");  // not ours: grants nothing
    EXPECT_EQ(SharedFileAccess::Open(shot), data / "shot.png");
    EXPECT_FALSE(SharedFileAccess::Open(save));
    EXPECT_EQ(SharedFileAccess::Granted(), std::vector<std::string>{shot});
}

TEST_F(SharedFileAccessTest, AGrantedAddressThatLeadsOutOfTheFolderOpensNothing) {
    // Written by hand, since AddressFor would refuse to make it. From data the path leads to the
    // existing outside/secret.txt, so the refusal cannot come from a missing file.
    const std::string escape = "content://org.example.files/files/../outside/secret.txt";
    SharedFileAccess::Grant(escape);
    EXPECT_FALSE(SharedFileAccess::Open(escape));
    // A shared file swapped for a link out of the folder after the grant.
    const std::string shot = SharedFileAccess::AddressFor(kAuthority, data / "shot.png");
    SharedFileAccess::Grant(shot);
    // A link cannot be created under a name already taken, so the file goes first.
    fs::remove(data / "shot.png");
    fs::create_symlink(outside / "secret.txt", data / "shot.png");
    EXPECT_FALSE(SharedFileAccess::Open(shot));
}

TEST_F(SharedFileAccessTest, FoldersWithoutANameOrAnAbsolutePathAreNotShared) {
    // Replaces SetUp's declaration, which would have covered the file. Two of the entries point at
    // the real data folder, so keeping either would yield an address and fail the test.
    SharedFileAccess::Declare(kAuthority, {{"", data}, {"files", fs::path("relative")}, {"a/b", data}});
    EXPECT_THROW(SharedFileAccess::AddressFor(kAuthority, data / "shot.png"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
