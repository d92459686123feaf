/*
 * Places a camera at a known spot, runs frames and compares the recorded debug lines with the
 * camera's own far corners.
 */
#include "foundation/core/CameraDetech.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/DebugLines.h"
#include "engine/world/WorldCamera.h"

namespace {

using engine::Color;
using engine::DebugLines;

class CameraDetechTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = engine::SceneObject::Create("Camera");
        camera = object->AddComponent<engine::WorldCamera>();
        // The far plane of 50 set here is the distance the expected corners are computed for.
        camera->SetClipPlanes(0.5f, 50);
        object->GetTransform()->SetPosition({2, 3, -10});
        object->AddComponent<CameraDetech>();
    }
    engine::WorldCamera* camera = nullptr;
};

TEST_F(CameraDetechTest, EveryFrameRaysRunFromTheCameraToTheFarCornersInTheThreeViewColours) {
    DebugLines::SetEnabled(true);
    Frame();
    const auto& lines = DebugLines::Recorded();
    ASSERT_EQ(lines.size(), 12u);
    const auto corners = camera->FrustumCorners(50);
    const Color colours[] = {Color::Blue(), Color(1, 1, 0, 1), Color::Red()};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].from, (engine::Vector3{2, 3, -10}));
        EXPECT_EQ(lines[i].to, corners[i % 4]);
        EXPECT_EQ(lines[i].color, colours[i / 4]);
    }
    Frame();
    // The record adds up over frames, so a second frame brings 12 to 24.
    EXPECT_EQ(DebugLines::Recorded().size(), 24u);
}

TEST_F(CameraDetechTest, WithTheDebugSwitchOffNoRaysAreKept) {
    DebugLines::SetEnabled(false);
    Frame();
    EXPECT_TRUE(DebugLines::Recorded().empty());
}

}  // namespace
