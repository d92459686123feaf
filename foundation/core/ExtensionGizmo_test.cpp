/*
 * Checks both gizmo circles through the line segments they leave behind. The fixture turns
 * debug-line recording on before a test draws, and the test then reads the segments back from
 * DebugLines::Recorded(). The plain form is checked for count, colour, radius and joins, the
 * turned form for its plane and radius.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/world/DebugLines.h"
#include "engine/world/GizmoPen.h"
#include "foundation/core/Extension.h"

namespace {

class ExtensionGizmoTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DebugLines::SetEnabled(true);
    }
};

TEST_F(ExtensionGizmoTest, DrawsNinetyNineSegmentsRoundTheCentreInTheHorizontalPlane) {
    const engine::Color red{1, 0, 0, 1};
    Extension::DrawGizmosCircle(nullptr, {1, 2, 3}, 2.0f, red);
    const auto& lines = engine::DebugLines::Recorded();
    ASSERT_EQ(lines.size(), 99u);
    EXPECT_EQ(engine::GizmoPen::GetColor(), red);
    // Point 0 is at angle 0, so its offset is (2, 0, 0) and the first segment starts at x = 1 + 2
    // = 3.
    EXPECT_EQ(lines.front().from, (engine::Vector3{3, 2, 3}));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].color, red);
        EXPECT_FLOAT_EQ(lines[i].to.y, 2);
        EXPECT_NEAR(engine::Vector3::Distance(lines[i].to, {1, 2, 3}), 2, 1e-5);
        if (i > 0) {
            EXPECT_EQ(lines[i].from, lines[i - 1].to);
        }
    }
    // The last point, one step short of the first, is left unjoined to it.
    const double last = 99 * 2 * std::numbers::pi / 100;
    EXPECT_NEAR(lines.back().to.x, 1 + 2 * std::cos(last), 1e-5);
    EXPECT_NEAR(lines.back().to.z, 3 + 2 * std::sin(last), 1e-5);
}

TEST_F(ExtensionGizmoTest, TheTurnedFormTurnsEachPointAboutTheCentre) {
    // A quarter turn about x lays the circle into the upright plane z = const.
    Extension::DrawGizmosCircle(nullptr, {0, 0, 5}, engine::Quaternion::Euler({90, 0, 0}), 1.0f, engine::Color::White());
    const auto& lines = engine::DebugLines::Recorded();
    ASSERT_EQ(lines.size(), 99u);
    for (const auto& line : lines) {
        // The unturned offsets have y = 0, so after the quarter turn nothing is left along z and
        // the centre's 5 remains.
        EXPECT_NEAR(line.to.z, 5, 1e-5);
        EXPECT_NEAR(engine::Vector3::Distance(line.to, {0, 0, 5}), 1, 1e-5);
    }
}

}  // namespace
