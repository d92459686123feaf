/*
 * Checks the measured zone and its test of points, then the component that raises events as an
 * object enters or leaves the zone. The fixtures share one scene description, and the screen size
 * has to be set before that scene is loaded, because the detector measures the camera at creation.
 * The event tests add a walker wired to an object that notes what it hears, and compare the notes
 * after each step.
 */
#include "foundation/core/CameraZoneDetector.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Screen.h"
#include "foundation/core/InOutCameraZoneEvent.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

// A 2:1 screen and a camera at (10, 20) with a half height of 5, the zone widened by (2, 4):
// 2 x 5 x 2 + 2 = 22 wide and 2 x 5 + 4 = 14 high, so x runs from -1 to 21 and y from 13 to 27.
json ZoneObjects() {
    // The detector finds its camera by component id 2, so objects added to this list need other
    // ids, as the notes object does with 10 and 11.
    return json::array(
        {{{"name", "Camera"},
          {"transform", {{"localPosition", {10, 20, -10}}}},
          {"components", json::array({{{"type", "engine.WorldCamera"}, {"id", 2}, {"fields", {{"halfHeight", 5}}}}})}},
         {{"name", "Zone"},
          {"components", json::array({{{"type", "CameraZoneDetector"},
                                       {"fields", {{"_camera", scenedoc::RefTo(2)}, {"_sizeExtend", {2, 4}}}}}})}}});
}

class CameraZoneTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Gives the aspect 2000 / 1000 = 2 on which the expected width of 22 rests.
        engine::ui::Screen::SetResolution(2000, 1000);
    }
};

TEST_F(CameraZoneTest, TheZoneIsTheCameraViewWidenedByTheMargin) {
    scenedoc::Load(ZoneObjects());
    EXPECT_EQ(CameraZoneDetector::I()->CameraSize(), (engine::Vector2{22, 14}));
}

struct BoundCase {
    engine::Vector3 point;
    bool inside;
};
// gtest finds this by its name and prints a case as its point instead of as raw bytes.
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.point.x << ", " << c.point.y; }

class CameraZoneBoundTest : public CameraZoneTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(CameraZoneBoundTest, InsideOnlyStrictlyWithinTheEdges) {
    scenedoc::Load(ZoneObjects());
    EXPECT_EQ(CameraZoneDetector::I()->IsInBound(GetParam().point), GetParam().inside);
}

// The centre, two points 0.1 inside opposite corners, one point on each of the edges x = -1, x =
// 21, y = 13 and y = 27, and one far outside. The second point has z = 5 and is still inside,
// since depth is not compared.
INSTANTIATE_TEST_SUITE_P(Points, CameraZoneBoundTest,
                         ::testing::Values(BoundCase{{10, 20, 0}, true}, BoundCase{{-0.9f, 13.1f, 5}, true},
                                           BoundCase{{20.9f, 26.9f, 0}, true}, BoundCase{{-1, 20, 0}, false},
                                           BoundCase{{21, 20, 0}, false}, BoundCase{{10, 13, 0}, false},
                                           BoundCase{{10, 27, 0}, false}, BoundCase{{30, 40, 0}, false}));

TEST_F(CameraZoneTest, WithoutACameraNothingIsInside) {
    // With no _camera field the reference stays empty: OnCreate warns and leaves before measuring,
    // and IsInBound answers false before it needs a centre.
    scenedoc::Load(json::array({{{"name", "Zone"}, {"components", json::array({{{"type", "CameraZoneDetector"}}})}}}));
    EXPECT_FALSE(CameraZoneDetector::I()->IsInBound({0, 0, 0}));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "CameraZoneDetector: there is no camera to measure"));
}

class InOutCameraZoneEventTest : public CameraZoneTest {
protected:
    // Loads a walker at `start`, with the camera and detector or without them. Entering is wired
    // to "First" and leaving to "Second", so the order of the notes is the order of the events.
    void Build(bool withZone, engine::Vector3 start) {
        json objects = withZone ? ZoneObjects() : json::array();
        objects.push_back(scenedoc::NotesObject(10, 11));
        objects.push_back({{"name", "Walker"},
                           {"transform", {{"localPosition", {start.x, start.y, start.z}}}},
                           {"components", json::array({{{"type", "InOutCameraZoneEvent"},
                                                        {"fields", {{"_onInCameraZone", scenedoc::Wired(11, "First")},
                                                                    {"_onOutCameraZone", scenedoc::Wired(11, "Second")}}}}})}});
        scenedoc::Load(objects);
        notes = engine::FindFirst<scenedoc::EventNotes>();
        walker = engine::FindFirst<InOutCameraZoneEvent>()->GetTransform();
    }
    scenedoc::EventNotes* notes = nullptr;
    engine::Transform* walker = nullptr;
};

TEST_F(InOutCameraZoneEventTest, TellsTheStartingSideThenEachCrossingOnceAtMostAFrameLate) {
    Build(true, {10, 20, 0});
    // Nothing has been crossed yet; starting inside is itself told as an entry.
    Frame();
    EXPECT_EQ(notes->heard, (std::vector<std::string>{"First"}));

    // Twelve frames in all, with x switching between 40 and 50, both beyond the edge at 21. Moving
    // about outside must add no second note.
    for (int frame = 0; frame < 6; ++frame) {
        walker->SetPosition({frame % 2 ? 50.0f : 40.0f, 20, 0});  // out, and staying out
        Frame();
        Frame();
    }
    EXPECT_EQ(notes->heard, (std::vector<std::string>{"First", "Second"}));

    walker->SetPosition({10, 20, 0});
    Frame();
    Frame();
    EXPECT_EQ(notes->heard, (std::vector<std::string>{"First", "Second", "First"})) << "within two frames";
}

TEST_F(InOutCameraZoneEventTest, WithoutADetectorItTellsNothing) {
    Build(false, {10, 20, 0});
    // Time passes both before and after the walker moves, so neither a starting side nor a later
    // change of position may be told.
    Run(0.5);
    walker->SetPosition({100, 0, 0});
    Run(0.5);
    EXPECT_TRUE(notes->heard.empty());
}

}  // namespace
