/*
 * Runs PackedFiles against a real temporary folder holding one file at the top and one in a
 * subfolder. SetUp sets the folder but leaves it unprepared, so each test calls Prepare itself
 * when it wants to read.
 */
#include "engine/device/PackedFiles.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace engine {
namespace {

class PackedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ringlet-packed-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer, and
        // pattern holds the real path afterwards.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern;
        std::filesystem::create_directories(folder / "certs");
        // The explicit length of 4 is needed because the third byte is zero; without it the string
        // would end after two bytes.
        std::ofstream(folder / "cert.pfx", std::ios::binary) << std::string("\x30\x82\x00\x01", 4);
        std::ofstream(folder / "certs/inner.bin", std::ios::binary) << "inner";
        PackedFiles::Reset();
        PackedFiles::SetFolder(folder);
    }
    void TearDown() override {
        PackedFiles::Reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(PackedFilesTest, ReadsEveryByteOnceItIsPrepared) {
    EXPECT_THROW(PackedFiles::ReadAllBytes("cert.pfx"), EngineFailure);
    PackedFiles::Prepare();
    EXPECT_EQ(PackedFiles::ReadAllBytes("cert.pfx"), (std::vector<std::uint8_t>{0x30, 0x82, 0x00, 0x01}));
    EXPECT_EQ(PackedFiles::ReadAllBytes("certs/inner.bin").size(), 5u);
    EXPECT_TRUE(PackedFiles::FileExists("cert.pfx"));
    EXPECT_FALSE(PackedFiles::FileExists("other.pfx"));
}

TEST_F(PackedFilesTest, AMissingFileIsAnErrorTheCallerSees) {
    PackedFiles::Prepare();
    try {
        PackedFiles::ReadAllBytes("missing.pfx");
        FAIL() << "no error";
    } catch (const PackedFileNotFound& e) {
        EXPECT_EQ(e.Name(), "missing.pfx");
        EXPECT_STREQ(e.what(), "Packed file not found: missing.pfx");
    }
}

TEST_F(PackedFilesTest, NamesThatLeaveTheFolderAreRefused) {
    // Puts a real file beside the folder, so the "../" name points at something that could be read
    // if the check failed.
    std::ofstream(folder.parent_path() / (folder.filename().string() + "-outside")) << "secret";
    PackedFiles::Prepare();
    for (const std::string& name : {"../" + folder.filename().string() + "-outside", std::string("/etc/passwd"),
                                   std::string("certs/../../x"), std::string("")}) {
        try {
            PackedFiles::ReadAllBytes(name);
            ADD_FAILURE() << name << " was read";
        } catch (const PackedFileNotFound&) {
            // PackedFileNotFound derives from EngineFailure, so it must be caught first. Landing
            // here means the name got past the check and was looked up on disk.
            ADD_FAILURE() << name << " was looked for";
        } catch (const EngineFailure& e) {
            EXPECT_NE(std::string(e.what()).find("is not a name inside the packed files"), std::string::npos) << name;
        }
    }
    // This file lies outside the folder, so the remove_all in TearDown would not delete it.
    std::filesystem::remove(folder.parent_path() / (folder.filename().string() + "-outside"));
}

TEST_F(PackedFilesTest, PreparingWithoutAFolderFails) {
    PackedFiles::Reset();
    EXPECT_THROW(PackedFiles::Prepare(), EngineFailure);
    PackedFiles::SetFolder(folder / "nowhere");
    EXPECT_THROW(PackedFiles::Prepare(), EngineFailure);
}

}  // namespace
}  // namespace engine
