/*
 * Checks the defaults, the editor platforms, the opening of addresses and the quit request. The
 * settings live for the whole process, so the fixture resets them before and after each test, and
 * two tests also call Reset midway to check what it restores.
 */
#include "engine/device/AppEnvironment.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { AppEnvironment::Reset(); }
    void TearDown() override { AppEnvironment::Reset(); }
};

TEST_F(ApplicationTest, StartsAsAnAndroidPlayerThatIsPlaying) {
    EXPECT_EQ(AppEnvironment::CurrentPlatform(), Platform::Android);
    EXPECT_FALSE(AppEnvironment::IsEditor());
    EXPECT_TRUE(AppEnvironment::IsPlaying());
    EXPECT_EQ(AppEnvironment::TargetFrameRate(), -1);
    // Both values differ from the defaults of -1 and 1, so the checks after Reset can only pass if
    // it really restores them.
    AppEnvironment::SetTargetFrameRate(60);
    AppEnvironment::SetVSyncCount(0);
    AppEnvironment::Reset();
    EXPECT_EQ(AppEnvironment::TargetFrameRate(), -1);
    EXPECT_EQ(AppEnvironment::VSyncCount(), 1);
}

TEST_F(ApplicationTest, EditorPlatformsAreTheEditors) {
    const std::pair<Platform, bool> cases[] = {
        {Platform::Android, false},     {Platform::IPhonePlayer, false},
        {Platform::LinuxPlayer, false}, {Platform::LinuxEditor, true},
        {Platform::WindowsEditor, true}, {Platform::OSXEditor, true},
    };
    for (auto [platform, editor] : cases) {
        AppEnvironment::SetPlatform(platform);
        // The platform's name is added to the message because a failure inside the loop would not
        // otherwise show which case it was.
        EXPECT_EQ(AppEnvironment::IsEditor(), editor) << ToString(platform);
    }
}

TEST_F(ApplicationTest, OpenUrlIsLoggedRecordedAndPassedToTheHost) {
    LogCapture log;
    std::vector<std::string> shown;
    AppEnvironment::SetOpenUrlListener([&](const std::string& url) { shown.push_back(url); });
    AppEnvironment::OpenAddress("https://store.example/app?id=com.example.app");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OpenAddress: https://store.example/app?id=com.example.app"));
    EXPECT_EQ(AppEnvironment::OpenedUrls(), std::vector<std::string>{"https://store.example/app?id=com.example.app"});
    // The listener must have received the same single address that was recorded.
    EXPECT_EQ(shown, AppEnvironment::OpenedUrls());

    Log::SetConsoleLevel(Log::Silent());
    // The empty address must give one warning and leave the list at one entry. The console is
    // silenced around it because the warning is expected.
    AppEnvironment::OpenAddress("");
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(AppEnvironment::OpenedUrls().size(), 1u);
}

TEST_F(ApplicationTest, QuitSetsTheFlagAndTellsTheHost) {
    int told = 0;
    AppEnvironment::QuitRequested() += [&] { ++told; };
    EXPECT_FALSE(AppEnvironment::IsQuitRequested());
    // A code other than the default 0 shows that the argument reaches ExitCode.
    AppEnvironment::Quit(3);
    EXPECT_TRUE(AppEnvironment::IsQuitRequested());
    EXPECT_EQ(AppEnvironment::ExitCode(), 3);
    EXPECT_EQ(told, 1);
    AppEnvironment::Reset();
    EXPECT_FALSE(AppEnvironment::IsQuitRequested());
    AppEnvironment::Quit();
    // Quit was called twice, but Reset removed the handler in between, so the count stays at 1.
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace engine
