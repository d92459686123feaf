/*
 * Sends messages through the debugger and reads back the toast that the simulated Android system
 * recorded.
 */
#include "foundation/core/AndroidDebugger.h"

#include <gtest/gtest.h>

#include "engine/device/AndroidRuntime.h"
#include "engine/device/AndroidSystem.h"
#include "engine/device/AndroidUiThread.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/ToastMessage.h"

namespace {

class AndroidDebuggerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AndroidRuntime::Reset();
        // In manual mode work posted to the UI thread waits for RunPending, so the test decides
        // when the toast appears.
        engine::AndroidUiThread::SetMode(engine::AndroidUiMode::Manual);
        engine::SceneObject::Create("Toast")->AddComponent<ToastMessage>();
        Frame();
    }
    // The Android state is static and outlives a test, so it is reset after each one as well as
    // before.
    void TearDown() override {
        EngineTest::TearDown();
        engine::AndroidRuntime::Reset();
    }

    static std::string Toasted(const std::string& message, const engine::Object* context) {
        AndroidDebugger().Debug(message, context);
        engine::AndroidUiThread::RunPending();
        auto toasts = engine::AndroidSystem::ToastsShown();
        return toasts.empty() ? "(no toast)" : toasts.back().text;
    }
};

TEST_F(AndroidDebuggerTest, WithoutAContextTheMessageIsToastedAlone) {
    EXPECT_EQ(Toasted("Level loaded", nullptr), "Level loaded");
}

TEST_F(AndroidDebuggerTest, WithAContextItsNameFollowsTheMessage) {
    auto panel = engine::SceneObject::Create("PanelQuiz");
    EXPECT_EQ(Toasted("Level loaded", panel.Get()), "Level loaded - PanelQuiz");
}

}  // namespace
