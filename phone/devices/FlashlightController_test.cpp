/*
 * Checks the flashlight component by counting the switches that the simulated Android torch sees
 * and comparing them with the component's own remembered state. The fixture puts a DataManager and
 * the controller on one object and runs a frame, so each test begins with the plug-in bound and
 * the torch off. A blink makes its first switch inside the StartRoutine call and its second after
 * a wait in game time. Tests can therefore look at the torch right after Blink, then advance the
 * frames to see the second half.
 */
#include "phone/devices/FlashlightController.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/AndroidRuntime.h"
#include "engine/device/AndroidSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/Static.h"
#include "foundation/persistence/DataManager.h"

namespace {

using engine::AndroidRuntime;
using engine::AndroidSystem;

// The runtime's call list and the torch's toggle count are static, so they are reset on both sides
// of each test.
class FlashlightControllerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AndroidRuntime::Reset();
        managers = engine::SceneObject::Create("Managers");
        data = managers->AddComponent<DataManager>();
        flash = managers->AddComponent<FlashlightController>();
        Frame();  // its start hook binds the plug-in
    }
    void TearDown() override {
        EngineTest::TearDown();
        AndroidRuntime::Reset();
    }
    void Blink() { flash->StartRoutine(flash->IE_ShowFlashLightMsg()); }
    // Returned by reference so that a test can flip the saved switch in place, even in the middle
    // of a blink. Tests that expect light never set it, so they rely on a fresh record having it
    // on.
    bool& FlashSwitch() { return data->SaveData().IsFlash; }
    // Game times of the torch switches made by `begin` and by 0.5 s of 10 ms frames after it.
    std::vector<double> ToggleTimes(const std::function<void()>& begin) {
        // The count is taken before `begin`, because a blink switches the torch on while `begin`
        // is still running. Each switch found since then gets the current game time, so two
        // switches in one frame give two equal entries.
        std::vector<double> times;
        int seen = AndroidSystem::TorchToggles();
        auto note = [&] {
            for (; seen < AndroidSystem::TorchToggles(); ++seen)
                times.push_back(engine::Time::GameTimeExact());
        };
        begin();
        note();
        for (int frame = 0; frame < 50; ++frame) {
            Frame(0.01);
            note();
        }
        return times;
    }

    engine::SceneObject* managers = nullptr;
    DataManager* data = nullptr;
    FlashlightController* flash = nullptr;
};

TEST_F(FlashlightControllerTest, StartingMarksTheGameAsRunningAndTakesTheActivity) {
    // The start hook that ran in the set-up frame has already set this flag.
    EXPECT_TRUE(Static::IsInGame);
    flash->ToggleFlashlight();
    auto calls = AndroidRuntime::CallsTo(FlashlightController::kToggleMethod);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, engine::AndroidCallKind::CallClassMethod);
    EXPECT_EQ(calls[0].className, AndroidSystem::kFlashlightClass);
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(std::get<engine::AndroidObjectRef>(calls[0].args[0]), AndroidSystem::Activity());
    EXPECT_TRUE(AndroidSystem::TorchOn());
    EXPECT_TRUE(flash->IsFlashLightOn());
}

TEST_F(FlashlightControllerTest, ABlinkSwitchesTheTorchOnAndOffATenthOfASecondApart) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"the routine started by a caller", [this] { Blink(); }},
        {"ShowFlashLightMsg", [this] { flash->ShowFlashLightMsg(); }},
    };
    for (const auto& [way, begin] : ways) {
        SCOPED_TRACE(way);
        auto times = ToggleTimes(begin);
        ASSERT_EQ(times.size(), 2u);
        // The wait can end only on a frame, so the second switch may come up to one 10 ms frame
        // late; 0.011 allows for that plus rounding.
        EXPECT_NEAR(times[1] - times[0], 0.1, 0.011);
        EXPECT_FALSE(AndroidSystem::TorchOn());
        EXPECT_FALSE(flash->IsFlashLightOn());
    }
}

TEST_F(FlashlightControllerTest, WithTheFlashSwitchOffABlinkMakesNoJavaCall) {
    FlashSwitch() = false;
    Blink();
    // A direct toggle is refused in the same way as one made by the blink.
    flash->ToggleFlashlight();
    Run(0.5);
    EXPECT_TRUE(AndroidRuntime::CallsTo(FlashlightController::kToggleMethod).empty());
    EXPECT_FALSE(flash->IsFlashLightOn());
}

TEST_F(FlashlightControllerTest, TheSwitchTurnedOffMidBlinkStillPutsTheTorchOut) {
    Blink();
    ASSERT_TRUE(AndroidSystem::TorchOn());
    // The torch is on at this point, so the blink's second toggle is a turn-off, which the flash
    // switch does not block.
    FlashSwitch() = false;
    Run(0.2);
    EXPECT_FALSE(AndroidSystem::TorchOn());
    EXPECT_EQ(AndroidSystem::TorchToggles(), 2);
}

TEST_F(FlashlightControllerTest, TheBlinkWaitsInGameTime) {
    Blink();
    // At scale 0 game time stands still, so the 0.1 s wait cannot end however long the frames run;
    // the torch goes out only after the scale is back at 1.
    engine::Time::SetScale(0);
    Run(1.0);
    EXPECT_TRUE(AndroidSystem::TorchOn());
    engine::Time::SetScale(1);
    Run(0.2);
    EXPECT_FALSE(AndroidSystem::TorchOn());
}

TEST_F(FlashlightControllerTest, OverlappingBlinksLeaveTheTorchAsItWas) {
    Blink();
    Run(0.05);
    Blink();  // a ring right after a message: puts the torch out early
    EXPECT_FALSE(AndroidSystem::TorchOn());
    Run(0.5);
    // The first blink switches on at 0 s and the second switches off at 0.05 s; the first's second
    // half switches on again at about 0.1 s and the second's switches off at about 0.15 s. That
    // makes four switches, an even number, so the torch ends off.
    EXPECT_EQ(AndroidSystem::TorchToggles(), 4);
    EXPECT_FALSE(AndroidSystem::TorchOn());
    EXPECT_FALSE(flash->IsFlashLightOn());
}

TEST_F(FlashlightControllerTest, OverlappingBlinksWithTheSwitchTurnedOffNeverTurnTheTorchBackOn) {
    Blink();
    Run(0.05);
    Blink();
    FlashSwitch() = false;
    Run(0.5);
    // The on at 0 s and the off at 0.05 s are the two switches. The halves due at about 0.1 s and
    // 0.15 s both find the torch off and the flash switch off, so both are refused.
    EXPECT_EQ(AndroidSystem::TorchToggles(), 2);
    EXPECT_FALSE(AndroidSystem::TorchOn());
}

TEST_F(FlashlightControllerTest, StopFlashLightEndsTheBlinkAndPutsTheTorchOut) {
    Blink();
    flash->StopFlashLight();
    EXPECT_FALSE(AndroidSystem::TorchOn());
    Run(0.5);
    EXPECT_EQ(AndroidSystem::TorchToggles(), 2);  // the stopped blink switches nothing more
    EXPECT_EQ(flash->RunningRoutineCount(), 0);

    flash->StopFlashLight();  // with the torch out it calls nothing
    EXPECT_EQ(AndroidSystem::TorchToggles(), 2);
}

TEST_F(FlashlightControllerTest, SwitchingTheManagersOffMidBlinkPutsTheTorchOut) {
    Blink();
    managers->SetActive(false);
    // No frame runs between the deactivation and this check, so the torch must go out within the
    // SetActive call itself.
    EXPECT_FALSE(AndroidSystem::TorchOn());
    EXPECT_FALSE(flash->IsFlashLightOn());
    managers->SetActive(true);
    Blink();  // a later blink is a whole blink again
    EXPECT_TRUE(AndroidSystem::TorchOn());
    Run(0.2);
    EXPECT_FALSE(AndroidSystem::TorchOn());
}

TEST_F(FlashlightControllerTest, WithoutASaveRecordItWarnsAndLeavesTheTorchOff) {
    // The `data` pointer is dead from here on, so FlashSwitch must not be used in the rest of this
    // test.
    engine::Object::DestroyNow(data);
    Blink();
    Run(0.2);
    EXPECT_TRUE(AndroidRuntime::CallsTo(FlashlightController::kToggleMethod).empty());
    // The refused first half leaves the torch off, so the second half is again an attempt to turn
    // it on and reads the missing record once more.
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 2);  // one for each half of the blink
}

TEST_F(FlashlightControllerTest, DestroyingItReleasesItsJavaHandles) {
    ASSERT_EQ(AndroidRuntime::LiveHandles(), 2);  // the activity and the plug-in class
    engine::Object::DestroyNow(managers);
    EXPECT_EQ(AndroidRuntime::LiveHandles(), 0);
}

}  // namespace
