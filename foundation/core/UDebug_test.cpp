/*
 * Checks which debugger each platform setting selects and where a debug line ends up. Each test
 * sets the platform first, since the debugger is looked up from that shared setting, and the
 * fixture resets the setting afterwards.
 */
#include "foundation/core/UDebug.h"

#include <gtest/gtest.h>

#include "engine/device/AndroidRuntime.h"
#include "engine/device/AppEnvironment.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/AndroidDebugger.h"
#include "foundation/core/EditorDebugger.h"

namespace {

using engine::Platform;

class UDebugTest : public engine::EngineTest {
protected:
    void TearDown() override {
        // The base class is torn down while the test's platform is still set; the reset then keeps
        // that platform from reaching the next test.
        EngineTest::TearDown();
        engine::AppEnvironment::Reset();
    }
};

TEST_F(UDebugTest, EachPlatformHasItsSinkOrNone) {
    enum class Sink { Android, Editor, None };
    const std::pair<Platform, Sink> cases[] = {
        {Platform::Android, Sink::Android},     {Platform::WindowsEditor, Sink::Editor},
        {Platform::LinuxEditor, Sink::Editor},  {Platform::OSXEditor, Sink::Editor},
        {Platform::LinuxPlayer, Sink::None},    {Platform::IPhonePlayer, Sink::None},
    };
    for (auto [platform, sink] : cases) {
        SCOPED_TRACE(engine::ToString(platform));
        engine::AppEnvironment::SetPlatform(platform);
        IDebugger* current = UDebug::CurrentDebugger();
        // Comparing two booleans makes each row check both presence and absence. For a None row
        // the pointer is null, dynamic_cast of null gives null, and both casts must therefore come
        // out false.
        EXPECT_EQ(dynamic_cast<AndroidDebugger*>(current) != nullptr, sink == Sink::Android);
        EXPECT_EQ(dynamic_cast<EditorDebugger*>(current) != nullptr, sink == Sink::Editor);
        EXPECT_EQ(current == nullptr, sink == Sink::None);
    }
}

TEST_F(UDebugTest, InAnEditorALineGoesToTheLogWithItsContext) {
    engine::AppEnvironment::SetPlatform(Platform::LinuxEditor);
    auto panel = engine::SceneObject::Create("PanelQuiz");
    UDebug::Debug("opened", panel.Get());
    auto entries = Logged().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[0].text, "opened");
    EXPECT_EQ(entries[0].context, panel.Get());
}

TEST_F(UDebugTest, OnAPlatformWithoutASinkNothingIsWritten) {
    // Clears calls recorded earlier, so the empty list at the end speaks for this test alone.
    engine::AndroidRuntime::Reset();
    engine::AppEnvironment::SetPlatform(Platform::LinuxPlayer);
    UDebug::Debug("opened", nullptr);
    EXPECT_TRUE(Logged().Entries().empty());
    EXPECT_TRUE(engine::AndroidRuntime::Calls().empty());
}

}  // namespace
