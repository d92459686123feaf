/*
 * Runs the toasts against the engine's simulated Android, whose UI thread is set to manual: posted
 * work waits until a test calls RunPending. That gap lets the tests destroy the component or ask
 * for another toast while one is pending. The results are read from the list of toasts shown, the
 * recorded Java calls and the log.
 */
#include "foundation/core/ToastMessage.h"

#include <gtest/gtest.h>

#include "engine/device/AndroidRuntime.h"
#include "engine/device/AndroidSystem.h"
#include "engine/device/AndroidUiThread.h"
#include "engine/device/AppEnvironment.h"
#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::AndroidRuntime;
using engine::AndroidSystem;
using engine::AndroidUiThread;
using engine::LogLevel;

class ToastMessageTest : public engine::EngineTest {
protected:
    // No platform is set here, so the tests that expect toasts rely on the environment's default
    // being Android.
    void SetUp() override {
        EngineTest::SetUp();
        AndroidRuntime::Reset();
        AndroidUiThread::SetMode(engine::AndroidUiMode::Manual);
    }
    void TearDown() override {
        EngineTest::TearDown();
        AndroidRuntime::Reset();
        // Undoes the platform that the off-Android test sets, so it does not reach the next test.
        engine::AppEnvironment::Reset();
    }

    // A component whose Start has run, and which therefore holds its activity; the frame is what
    // runs Start.
    ToastMessage* Started() {
        auto* toast = engine::SceneObject::Create("Toast")->AddComponent<ToastMessage>();
        Frame();
        return toast;
    }

    static std::vector<std::string> ToastTexts() {
        std::vector<std::string> texts;
        for (const auto& t : AndroidSystem::ToastsShown()) texts.push_back(t.text);
        return texts;
    }
};

TEST_F(ToastMessageTest, AToastShowsWhenTheUiThreadRunsIt) {
    ToastMessage* toast = Started();
    ToastMessage::ShowToastOnUiThread("Saved");
    // Asking only queues the toast; nothing shows until the UI thread gets its turn.
    EXPECT_TRUE(AndroidSystem::ToastsShown().empty());
    EXPECT_EQ(AndroidUiThread::RunPending(), 1);
    ASSERT_EQ(AndroidSystem::ToastsShown().size(), 1u);
    EXPECT_EQ(AndroidSystem::ToastsShown()[0].text, "Saved");
    EXPECT_EQ(AndroidSystem::ToastsShown()[0].duration, 0);  // LENGTH_SHORT
    EXPECT_TRUE(Logged().Contains(LogLevel::Info, toast->ToString() + ": Running on UI thread"));
    auto made = AndroidRuntime::CallsTo("makeText");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0].onUiThread);
}

TEST_F(ToastMessageTest, ToastsAskedInARowEachShowTheirOwnText) {
    Started();
    ToastMessage::ShowToastOnUiThread("first");
    ToastMessage::ShowToastOnUiThread("second");
    // Both closures run here, after the second call has already replaced the component's stored
    // text.
    AndroidUiThread::RunPending();
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(ToastMessageTest, APendingToastStillShowsAfterTheComponentIsDestroyed) {
    ToastMessage* toast = Started();
    ToastMessage::ShowToastOnUiThread("late");
    // OnDestroy has released the component's own context by the time the closure runs, so the
    // toast depends on what the closure captured.
    engine::Object::DestroyNow(toast->Owner());
    AndroidUiThread::RunPending();
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"late"});
}

TEST_F(ToastMessageTest, OffAndroidNothingIsTouched) {
    engine::AppEnvironment::SetPlatform(engine::Platform::LinuxEditor);
    ToastMessage::ShowToastOnUiThread("x");
    EXPECT_EQ(engine::FindFirst<ToastMessage>(), nullptr);  // no temporary instance either
    ToastMessage* toast = Started();
    AndroidRuntime::ClearCalls();
    ToastMessage::ShowToastOnUiThread("y");
    AndroidUiThread::RunPending();
    EXPECT_TRUE(AndroidRuntime::Calls().empty());
    EXPECT_TRUE(AndroidSystem::ToastsShown().empty());
    // The stored text is still empty because the platform check returns before the assignment.
    EXPECT_EQ(engine::Documents::StoreObject(*toast->Owner())["objects"][0]["components"][0]["fields"]["_toastString"], "");
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

TEST_F(ToastMessageTest, BeforeTheComponentStartsNothingShowsAndAWarningSaysWhy) {
    const std::string why = "ToastMessage has no activity yet, it has not started; the toast is not shown.";
    // Not started yet.
    engine::SceneObject::Create("Toast")->AddComponent<ToastMessage>();
    ToastMessage::ShowToastOnUiThread("early");
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, why));
    EXPECT_TRUE(AndroidRuntime::CallsTo("runOnUiThread").empty());
    EXPECT_EQ(AndroidUiThread::Pending(), 0);
}

TEST_F(ToastMessageTest, ATemporaryInstanceShowsNothingUntilItHasStarted) {
    // There is no component in the scene, so this call creates one, which then has no activity
    // either. Two warnings result, one for each of these facts.
    ToastMessage::ShowToastOnUiThread("early");
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "a temporary one is created"));
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "it has not started; the toast is not shown."));
    // The early toast was dropped and not queued, so it does not turn up later beside "now".
    EXPECT_EQ(AndroidUiThread::RunPending(), 0);
    Frame();  // the temporary instance starts
    ToastMessage::ShowToastOnUiThread("now");
    AndroidUiThread::RunPending();
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"now"});
}

}  // namespace
