#include "engine/device/Application.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, StartsAsAnAndroidPlayerThatIsPlaying) {
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_TRUE(Application::IsPlaying());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::targetFrameRate(60);
    Application::vSyncCount(0);
    Application::Reset();
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::vSyncCount(), 1);
}

TEST_F(ApplicationTest, EditorPlatformsAreTheEditors) {
    const std::pair<RuntimePlatform, bool> cases[] = {
        {RuntimePlatform::Android, false},     {RuntimePlatform::IPhonePlayer, false},
        {RuntimePlatform::LinuxPlayer, false}, {RuntimePlatform::LinuxEditor, true},
        {RuntimePlatform::WindowsEditor, true}, {RuntimePlatform::OSXEditor, true},
    };
    for (auto [platform, editor] : cases) {
        Application::SetPlatform(platform);
        EXPECT_EQ(Application::IsEditor(), editor) << ToString(platform);
    }
}

TEST_F(ApplicationTest, OpenUrlIsLoggedRecordedAndPassedToTheHost) {
    LogCapture log;
    std::vector<std::string> shown;
    Application::SetOpenUrlListener([&](const std::string& url) { shown.push_back(url); });
    Application::OpenURL("https://store.example/app?id=com.example.app");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OpenURL: https://store.example/app?id=com.example.app"));
    EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"https://store.example/app?id=com.example.app"});
    EXPECT_EQ(shown, Application::OpenedUrls());

    Log::SetConsoleLevel(Log::Silent());
    Application::OpenURL("");
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Application::OpenedUrls().size(), 1u);
}

TEST_F(ApplicationTest, QuitSetsTheFlagAndTellsTheHost) {
    int told = 0;
    Application::QuitRequested() += [&] { ++told; };
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit(3);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 3);
    EXPECT_EQ(told, 1);
    Application::Reset();
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace engine
