#include "engine/device/DeviceInfo.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/device/AppEnvironment.h"

namespace engine {
namespace {

class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ringlet-device-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern;
        AppEnvironment::SetDataFolder(folder / "data");
        DeviceInfo::Reset();
    }
    void TearDown() override {
        DeviceInfo::Reset();
        AppEnvironment::Reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(DeviceInfoTest, IsMadeOnceAndKeptInTheDataFolder) {
    const std::string id = DeviceInfo::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
    DeviceInfo::Reset();  // as a new run would start
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
    std::filesystem::remove(folder / "data" / DeviceInfo::kFileName);
    DeviceInfo::Reset();
    EXPECT_NE(DeviceInfo::UniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, ItsFileAndTheFolderMadeForItAreTheUsersAlone) {
    const mode_t before = ::umask(0);
    DeviceInfo::UniqueIdentifier();
    ::umask(before);
    auto mode = [](const std::filesystem::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777u : 0u;
    };
    EXPECT_EQ(mode(folder / "data"), 0700u);
    EXPECT_EQ(mode(folder / "data" / DeviceInfo::kFileName), 0600u);
}

TEST_F(DeviceInfoTest, TheSettingWinsOverTheKeptIdentifier) {
    const std::string kept = DeviceInfo::UniqueIdentifier();
    DeviceInfo::SetUniqueIdentifier("tester-device");
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "tester-device");
    DeviceInfo::SetUniqueIdentifier("");
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), kept);
}

TEST_F(DeviceInfoTest, WithoutADataFolderItLastsForTheRunWithAWarning) {
    AppEnvironment::SetDataFolder({});
    LogCapture log;
    Log::SetConsoleLevel(Log::Silent());
    const std::string id = DeviceInfo::UniqueIdentifier();
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
