/*
 * Injects fingers and mouse events, steps frames and checks the state that the app would read.
 * Injected events wait for the next Frame call, so each test alternates between injecting,
 * stepping and reading. The cases cover the life of a touch, movement deltas, several fingers, bad
 * calls, a mouse without touches and the static reset.
 */
#include "engine/ui/Input.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/core/StaticReset.h"

namespace engine::ui {
namespace {

class UiInputTest : public EngineTest {};

TEST_F(UiInputTest, ATapInjectedAtOnceSpansTwoFrames) {
    Input::Tap(4, {100, 200});
    EXPECT_EQ(Input::TouchCount(), 0);  // nothing before the next frame
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchStage::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::IsPrimaryPointerDown());
    Frame();
    // An ended touch stays listed for the frame of its release, so the app can see the Ended
    // stage; the count drops to 0 one frame later.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchStage::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::IsPrimaryPointerDown());
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::HasPendingInput());
    // The pointer stays where the finger left.
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 200}));
}

TEST_F(UiInputTest, DeltasAreTheMoveSinceThePreviousFrame) {
    Input::TouchDown(0, {100, 100});
    Input::TouchMove(0, {105, 100});  // waits: the press is seen where it happened
    Frame();
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 100}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchStage::Moved);
    // The move held back in the first frame arrives now: 105 - 100 = 5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
    Input::TouchMove(0, {110, 100});
    // Two moves before one frame merge into a single delta from the last frame's position: (120,
    // 105) - (105, 100) = (15, 5).
    Input::TouchMove(0, {120, 105});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{15, 5}));
    EXPECT_EQ(Input::MousePositionDelta(), (Vector2{15, 5}));
    // Nothing was injected for this frame, so the held finger turns Stationary and its delta falls
    // back to zero.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchStage::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
}

TEST_F(UiInputTest, TwoFingersSpreadingGrowTheirDistance) {
    Input::TouchDown(1, {400, 500});
    Input::TouchDown(2, {600, 500});
    Frame();
    Input::TouchMove(1, {390, 500});
    Input::TouchMove(2, {610, 500});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    EXPECT_EQ(t0.fingerId, 1);
    EXPECT_EQ(t1.fingerId, 2);
    float now = Vector2::Distance(t0.position, t1.position);
    // Subtracting each delta gives last frame's positions: the fingers were 200 apart and are now
    // 220 apart, so the distance grew by 20.
    float before = Vector2::Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
    EXPECT_FLOAT_EQ(now - before, 20);
    Touch found;
    EXPECT_TRUE(Input::FindTouchOfFinger(2, found));
    EXPECT_EQ(found.position, (Vector2{610, 500}));
    EXPECT_FALSE(Input::FindTouchOfFinger(3, found));
    // Fingers 1 and 2 are held, which leaves 0 as the free id.
    EXPECT_EQ(Input::FreeFingerId(), 0);
}

TEST_F(UiInputTest, MistakesAreWarnedAndIgnored) {
    Input::TouchDown(0, {1, 1});
    Frame();
    // The second press of a held finger is dropped with a warning, so the count below stays at 1.
    Input::TouchDown(0, {2, 2});
    Frame();
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "Input: finger 0 is already down"));
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::TouchUp(9);  // not down: nothing happens
    Input::MouseDown(7);
    Frame();
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "Input: no mouse button 7"));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(UiInputTest, MouseButtonsWithoutFingers) {
    EXPECT_FALSE(Input::MousePresent());
    Input::MouseMove({30, 40});
    Input::MouseDown(1);
    Frame();
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_EQ(Input::MousePosition(), (Vector2{30, 40}));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Button 1 is not the left button and no finger is down, so the primary pointer counts as up
    // although a button is held.
    EXPECT_FALSE(Input::IsPrimaryPointerDown());
    Input::MouseUp(1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(UiInputTest, StaticResetClearsInputAndTheLoopHooksReturn) {
    Input::TouchDown(0, {1, 1});
    Frame();
    // The reset takes effect at once: the count is 0 without another frame, and the held finger is
    // forgotten.
    StaticReset::RunAll();
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::TouchDown(0, {5, 5});
    // The new touch shows up only if the input phase still runs as part of the frame after the
    // reset.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
}  // namespace engine::ui
