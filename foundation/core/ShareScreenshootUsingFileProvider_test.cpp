/*
 * Runs the share against a simulated Android runtime: a press on a real button leads to a captured
 * file and a recorded intent, which the tests take apart. The fixture declares a provider over the
 * test's data folder, and PressUntilChooser presses and then advances frames, since the capture
 * takes time. Other tests drive the focus and the clock to follow isProcessing, or make one step
 * fail and check that nothing is started. The simulated runtime, platform and file system are
 * shared state, so TearDown puts them back.
 */
#include "foundation/core/ShareScreenshootUsingFileProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/device/AndroidRuntime.h"
#include "engine/device/AndroidSystem.h"
#include "engine/device/AppEnvironment.h"
#include "engine/device/JavaInstance.h"
#include "engine/device/SharedFileAccess.h"
#include "engine/media/ScreenSnapshot.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/FaultyFileSystem.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/Screen.h"

namespace {

namespace fs = std::filesystem;
using engine::AndroidSystem;
using engine::LogLevel;
using engine::SharedFileAccess;
using MyLib::ShareScreenshootUsingFileProvider;

constexpr const char* kAuthority = "org.example.ringlet.files";
// Made up of the authority, the name "files" under which the folder is declared, and the file name
// that a press sets.
constexpr const char* kAddress = "content://org.example.ringlet.files/files/cragweave_highscore.png";

// A small screen with a share button; the provider covers the data folder.
class ShareScreenshotTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops handlers and recorded intents of an earlier test, so that Started() counts from
        // zero.
        engine::AndroidRuntime::Reset();
        engine::ui::Screen::SetResolution(40, 30);
        engine::Settings::Set(ShareScreenshootUsingFileProvider::kAuthoritySetting, kAuthority);
        engine::Settings::Set(ShareScreenshootUsingFileProvider::kStoreLinkSetting, "https://store.example/crag");
        SharedFileAccess::Declare(kAuthority, {{"files", GetDataFolder()}});
        auto* canvas = engine::ui::testing::MakeCanvas();
        button = engine::ui::testing::MakeButton(canvas->GetTransform(), "Share", {0, 0, 20, 10});
        share = engine::SceneObject::Create("Sharer")->AddComponent<ShareScreenshootUsingFileProvider>();
        // Must be set before the first frame, because the component looks at its button once, when
        // it is initialised.
        share->shareButton = button;
        Frame();  // started: it listens to the button
    }
    void TearDown() override {
        // The file system and the platform are replaced by single tests; left in place, they would
        // reach the tests that follow.
        engine::ScreenSnapshot::UseFileSystem(nullptr);
        engine::AndroidRuntime::Reset();
        engine::AppEnvironment::Reset();
        EngineTest::TearDown();
    }
    fs::path Shot() const { return GetDataFolder() / "cragweave_highscore.png"; }
    std::size_t Started() const { return AndroidSystem::IntentsStarted().size(); }
    // Presses the button and runs frames until the chooser starts (at most a second).
    bool PressUntilChooser() {
        // Counting from the current number lets a test press again after an earlier share. The
        // result is false when no new intent shows up within 60 frames.
        const std::size_t before = Started();
        button->OnClick().Invoke();
        return RunUntil([&] { return Started() > before; }, 60);
    }

    engine::ui::Button* button = nullptr;
    ShareScreenshootUsingFileProvider* share = nullptr;
};

TEST_F(ShareScreenshotTest, ThePressSharesTheCompletedScreenshotWithTheChallengeText) {
    ASSERT_TRUE(PressUntilChooser());
    // The chooser starts once the file is complete: it is whole when the receiver may read it.
    ASSERT_TRUE(fs::exists(Shot()));
    // A PNG signature alone takes 8 bytes, so the file must hold more than that.
    EXPECT_GT(fs::file_size(Shot()), 8u);
    const auto chooser = AndroidSystem::IntentsStarted().back();
    EXPECT_EQ(chooser.action, "android.intent.action.CHOOSER");
    EXPECT_EQ(std::get<std::string>(chooser.extras.at("android.intent.extra.TITLE")), "Share your high score");
    // The chooser carries the send intent as its target, and the share's own data sits on that
    // inner intent.
    ASSERT_EQ(chooser.target.size(), 1u);
    const auto& send = chooser.target[0];
    EXPECT_EQ(send.action, "android.intent.action.SEND");
    EXPECT_EQ(send.type, "image/png");
    // FLAG_GRANT_READ_URI_PERMISSION has the value 1, so read access is granted and no other flag
    // is set.
    EXPECT_EQ(send.flags, 1);
    EXPECT_EQ(std::get<std::string>(send.extras.at("android.intent.extra.SUBJECT")),
              "I challenge you to beat my high score in Crag Weave");
    EXPECT_EQ(std::get<std::string>(send.extras.at("android.intent.extra.TEXT")),
              "I challenge you to beat my high score in Crag Weave. . Get the Crag Weave app from the link below. \n"
              "Cheers\n\nhttps://store.example/crag");
    auto uri = std::get<engine::AndroidObjectRef>(send.extras.at("android.intent.extra.STREAM"));
    EXPECT_EQ(std::get<std::string>(uri->Field("value")), kAddress);
    // The receiver may open that one file, and no other of the data folder.
    EXPECT_EQ(SharedFileAccess::Open(kAddress), Shot());
    // This name lies in the same declared folder, but no grant was given for it.
    EXPECT_FALSE(SharedFileAccess::Open("content://org.example.ringlet.files/files/prefs.json"));
}

TEST_F(ShareScreenshotTest, TheChooserStartsOnlyOnceTheScreenshotIsWrittenInFull) {
    std::vector<std::uintmax_t> sizesAtStart;
    // This handler stands in for the start of the chooser and notes the file size at that very
    // moment. The test therefore waits on the noted sizes and not on Started().
    engine::AndroidRuntime::SetHandler(AndroidSystem::kActivityClass, "startActivity", [&](engine::AndroidCall&) {
        std::error_code ec;
        // The error_code overload does not throw: a missing file would give the largest uintmax_t
        // value, which fails the comparison below.
        sizesAtStart.push_back(fs::file_size(Shot(), ec));
        return engine::AndroidValue{};
    });
    button->OnClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return !sizesAtStart.empty(); }, 60));
    // Equal to the final size means that nothing was written after the chooser started; a single
    // entry means it started once.
    EXPECT_EQ(sizesAtStart, std::vector<std::uintmax_t>{fs::file_size(Shot())});
}

TEST_F(ShareScreenshotTest, ASecondPressWhileTheChooserIsOpenStartsNothing) {
    ASSERT_TRUE(PressUntilChooser());
    engine::Engine::QueueFocus(false);  // the chooser comes up
    // With the focus gone the routine is past the grace period's wait and holds until the focus
    // returns, so the second press finds isProcessing set.
    Run(1);
    button->OnClick().Invoke();
    Run(1);
    EXPECT_EQ(Started(), 1u);
    EXPECT_TRUE(share->isProcessing);
    engine::Engine::QueueFocus(true);  // the user is back
    // The queued focus change and the routine's next check need not fall in the same frame, hence
    // two frames.
    Frame();
    Frame();
    EXPECT_FALSE(share->isProcessing);
    ASSERT_TRUE(PressUntilChooser());  // the next press shares again, over the same file
    EXPECT_EQ(Started(), 2u);
}

TEST_F(ShareScreenshotTest, AChooserThatNeverTakesTheFocusEndsTheShareAfterItsGrace) {
    ASSERT_TRUE(PressUntilChooser());
    // Stops at about 1.9 of the 2.0 seconds, with the share still open; the further 0.2 seconds
    // carry it past the limit. The focus stays with the app throughout, so the deadline alone ends
    // the share.
    Run(ShareScreenshootUsingFileProvider::kChooserFocusGrace - 0.1);
    EXPECT_TRUE(share->isProcessing);
    Run(0.2);
    EXPECT_FALSE(share->isProcessing);
}

TEST_F(ShareScreenshotTest, NothingIsSharedWhenTheProviderRefusesTheFile) {
    // The provider covers another folder than the one the screenshot goes to.
    SharedFileAccess::Declare(kAuthority, {{"files", GetDataFolder() / "elsewhere"}});
    // The screenshot is still written; the refusal comes when the provider is asked for the file's
    // address.
    EXPECT_FALSE(PressUntilChooser());
    EXPECT_FALSE(share->isProcessing);
    EXPECT_TRUE(SharedFileAccess::Granted().empty());
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "the share sheet could not open: java.lang.IllegalArgumentException"));
}

TEST_F(ShareScreenshotTest, NothingIsSharedWhenTheScreenshotCannotBeWritten) {
    auto faulty = std::make_shared<engine::FaultyFileSystem>();
    // Makes the rename step of the capture fail, and its error text must turn up in the warning.
    faulty->FailNamed("Rename");
    engine::ScreenSnapshot::UseFileSystem(faulty);
    EXPECT_FALSE(PressUntilChooser());
    EXPECT_FALSE(share->isProcessing);
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "the screenshot could not be written (rename: Permission denied)"));
}

TEST_F(ShareScreenshotTest, OffThePhoneTheScreenshotIsTakenAndNoShareSheetOpens) {
    engine::AppEnvironment::SetPlatform(engine::Platform::LinuxEditor);
    button->OnClick().Invoke();
    // Time for the capture to finish. The focus was never lost, so the routine ends without
    // waiting for a return.
    Run(0.5);
    EXPECT_TRUE(fs::exists(Shot()));
    EXPECT_EQ(Started(), 0u);
    EXPECT_FALSE(share->isProcessing);
}

TEST_F(ShareScreenshotTest, WithoutTheStoreLinkTheTextGoesWithoutItAndAWarningSaysSo) {
    // Replaces the link from SetUp; an empty setting counts as not set.
    engine::Settings::Set(ShareScreenshootUsingFileProvider::kStoreLinkSetting, "");
    ASSERT_TRUE(PressUntilChooser());
    const auto send = AndroidSystem::IntentsStarted().back().target.at(0);
    // The share still goes out, and its text stops where the link would follow.
    EXPECT_TRUE(std::get<std::string>(send.extras.at("android.intent.extra.TEXT")).ends_with("Cheers\n\n"));
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning,
                                  "ShareScreenshootUsingFileProvider: the setting \"shareStoreUrl\" is not set; the text "
                                  "goes without the store link"));
}

}  // namespace
