/*
 * Drives a spinner with frames of a fixed length and reads the turn from where its right-hand
 * direction ends up. For a turn of t degrees that direction is (cos t, sin t).
 */
#include "foundation/core/SpinningUI.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace {

class SpinningUITest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spinner = engine::SceneObject::CreateUI("Spinner")->AddComponent<SpinningUI>();
        rect = spinner->GetTransform();
    }
    // Where the rectangle's right-hand direction points now.
    engine::Vector3 Right() const { return rect->LocalRotation() * engine::Vector3{1, 0, 0}; }

    SpinningUI* spinner = nullptr;
    engine::Transform* rect = nullptr;
};

TEST_F(SpinningUITest, ItTurnsCounterClockwiseByTheSpeedTimesTheScaledFrameTime) {
    // The component's Start runs within the first frame and before its Update, otherwise only 40
    // degrees would be reached.
    for (int i = 0; i < 3; ++i) Frame(0.1);  // 200 degrees a second for 0.3 s: 60 degrees
    EXPECT_EQ(spinner->rectComponent.Get(), rect);
    EXPECT_NEAR(Right().x, 0.5f, 1e-4);
    EXPECT_NEAR(Right().y, 0.8660254f, 1e-4);  // up the screen: counter-clockwise
    // At scale 0 the game delta is 0, so the angle stays at 60 degrees.
    engine::Time::SetScale(0);
    Frame(0.1);
    EXPECT_NEAR(Right().x, 0.5f, 1e-4);
}

TEST_F(SpinningUITest, ANegativeSpeedTurnsClockwise) {
    spinner->rotateSpeed = -300;
    Frame(0.1);
    // -300 degrees a second over 0.1 s and 0.2 s adds up to -90.
    Frame(0.2);  // 90 degrees
    EXPECT_NEAR(Right().x, 0, 1e-4);
    EXPECT_NEAR(Right().y, -1, 1e-4);
}

}  // namespace
