/*
 * Checks the line record that DebugLines and GizmoPen share: the switch decides what is kept, and
 * each entry carries its end points, colour and source in the order drawn.
 */
#include "engine/world/DebugLines.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/world/GizmoPen.h"

namespace engine {
namespace {

class DebugLinesTest : public EngineTest {};

TEST_F(DebugLinesTest, LinesAreKeptOnlyWhileTheSwitchIsOn) {
    EXPECT_FALSE(DebugLines::Enabled());
    DebugLines::Line({0, 0, 0}, {1, 0, 0});
    GizmoPen::Line({0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(DebugLines::Recorded().empty());

    DebugLines::SetEnabled(true);
    DebugLines::Line({0, 0, 0}, {1, 0, 0}, Color::Red());
    DebugLines::Ray({1, 1, 1}, {0, 0, 2}, Color::Blue());
    DebugLines::SetEnabled(false);
    // Turning the switch off drops new lines but keeps the two already recorded.
    DebugLines::Line({5, 5, 5}, {6, 6, 6});
    ASSERT_EQ(DebugLines::Recorded().size(), 2u);
    EXPECT_EQ(DebugLines::Recorded()[0].to, (Vector3{1, 0, 0}));
    EXPECT_EQ(DebugLines::Recorded()[0].color, Color::Red());
    EXPECT_EQ(DebugLines::Recorded()[1].from, (Vector3{1, 1, 1}));
    // A ray's second argument is an offset, not an end point: {1, 1, 1} plus {0, 0, 2} ends at {1,
    // 1, 3}.
    EXPECT_EQ(DebugLines::Recorded()[1].to, (Vector3{1, 1, 3}));
    EXPECT_EQ(DebugLines::Recorded()[1].source, LineSource::Debug);
    DebugLines::Clear();
    EXPECT_TRUE(DebugLines::Recorded().empty());
}

TEST_F(DebugLinesTest, GizmoLinesTakeThePensColourUntilItChanges) {
    DebugLines::SetEnabled(true);
    GizmoPen::Line({0, 0, 0}, {1, 0, 0});
    GizmoPen::SetColor(Color::Green());
    GizmoPen::Line({1, 0, 0}, {1, 1, 0});
    GizmoPen::Line({1, 1, 0}, {0, 1, 0});
    ASSERT_EQ(DebugLines::Recorded().size(), 3u);
    // The colour is copied when a line is drawn, so the later change to green leaves this one
    // white.
    EXPECT_EQ(DebugLines::Recorded()[0].color, Color::White());
    EXPECT_EQ(DebugLines::Recorded()[1].color, Color::Green());
    EXPECT_EQ(DebugLines::Recorded()[2].color, Color::Green());
    EXPECT_EQ(DebugLines::Recorded()[2].source, LineSource::Gizmo);
}

}  // namespace
}  // namespace engine
