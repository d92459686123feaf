/*
 * Checks the shape of shake and punch paths: resting ends, number of points, fading reach and
 * changes of direction. The random generator is seeded before each test and reset after it, so the
 * drawn paths repeat from run to run.
 */
#include "engine/tween/ShakePath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

class ShakePathTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(7); }
    void TearDown() override { Random::Reset(); }
};

TEST_F(ShakePathTest, ShakesStartAndEndAtRestWithOneTurnPerVibration) {
    auto path = ShakePath::Shake(0.5f, {20, 20, 0}, 10, 0, true, ShakeJitter::Default);
    // 0.5 s at 10 gives 5 turns, plus the resting point at either end.
    ASSERT_EQ(path.size(), 5u + 2u);
    EXPECT_EQ(path.front(), Vector3());
    EXPECT_EQ(path.back(), Vector3());
    for (auto& p : path) EXPECT_FLOAT_EQ(p.z, 0) << "an axis of no strength stays put";
}

TEST_F(ShakePathTest, ShakeStaysWithinItsFadingStrength) {
    for (auto mode : {ShakeJitter::Default, ShakeJitter::Full}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto path = ShakePath::Shake(1, {10, 4, 6}, 20, 90, true, mode);
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            // With 20 turns the list has 22 points, so the first turn has an envelope of 20 / 20
            // and the last 1 / 20.
            float envelope = static_cast<float>(path.size() - 1 - i) / static_cast<float>(path.size() - 2);
            // The first two axes share one direction; the third shakes on its own.
            float reach = std::hypot(path[i].x / 10, path[i].y / 4);
            // Dividing by the strengths turns the ellipse into a circle, so the reach equals the
            // envelope whatever the angle. Full mode shortens it at random, which leaves only an
            // upper limit.
            if (mode == ShakeJitter::Default) {
                EXPECT_NEAR(reach, envelope, 1e-4);
            } else {
                EXPECT_LE(reach, envelope + 1e-4f);
            }
            EXPECT_LE(std::fabs(path[i].z), 6 * envelope + 1e-4f);
        }
    }
}

TEST_F(ShakePathTest, StraightShakeOfOneAxisSwingsFullyBackAndForth) {
    // A single axis starts at 0 or 180 degrees, where the cosine is 1 or -1, so each swing has
    // full strength.
    auto path = ShakePath::Shake(0.5f, {0, 0, 10}, 10, 0, false, ShakeJitter::Default);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        EXPECT_NEAR(std::fabs(path[i].z), 10, 1e-4);
        // The first swing follows the resting point, so there is no earlier direction to compare
        // it with.
        if (i > 1) {
            EXPECT_LT(path[i].z * path[i - 1].z, 0) << "turns back every time";
        }
    }
}

TEST_F(ShakePathTest, SameSeedSamePath) {
    Random::InitState(3);
    // Full mode on three axes with randomness uses every kind of random draw that a shake makes.
    auto a = ShakePath::Shake(0.5f, {10, 10, 10}, 50, 90, true, ShakeJitter::Full);
    Random::InitState(3);
    auto b = ShakePath::Shake(0.5f, {10, 10, 10}, 50, 90, true, ShakeJitter::Full);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
}

TEST_F(ShakePathTest, PunchGoesOutFirstAndSwingsLessEachTime) {
    Vector3 punch{0.2f, 0.2f, 0};
    auto path = ShakePath::Punch(punch, 1, 10, 0.8f);
    ASSERT_EQ(path.size(), 12u);
    EXPECT_EQ(path[1], punch);
    EXPECT_EQ(path.back(), Vector3());
    // Starts at the second swing and leaves out the closing zero, which has no direction.
    for (std::size_t i = 2; i + 1 < path.size(); ++i) {
        EXPECT_LT(path[i].x * path[i - 1].x, 0);
        EXPECT_LT(std::fabs(path[i].x), std::fabs(path[i - 1].x));
    }
    auto stiff = ShakePath::Punch(punch, 1, 10, 0);
    for (std::size_t i = 2; i < stiff.size(); ++i) EXPECT_EQ(stiff[i], Vector3()) << "no swing past the start";
}

TEST_F(ShakePathTest, AtFollowsStraightLinesBetweenEvenlySpacedPoints) {
    // Three points make two segments of 0.5 each, so t = 0.75 lies halfway along the second one.
    std::vector<Vector3> path{{0, 0, 0}, {4, 0, 0}, {0, 8, 0}};
    EXPECT_EQ(ShakePath::At(path, 0.25f), Vector3(2, 0, 0));
    EXPECT_EQ(ShakePath::At(path, 0.5f), Vector3(4, 0, 0));
    EXPECT_EQ(ShakePath::At(path, 0.75f), Vector3(2, 4, 0));
    EXPECT_EQ(ShakePath::At(path, 1.5f), Vector3(0, 8, 0));
    EXPECT_EQ(ShakePath::At({}, 0.5f), Vector3());
}

TEST_F(ShakePathTest, OddInputsStillGiveARestingPath) {
    // Zero or negative time and vibration still give two turns, hence at least four points, and
    // NaN settings must not reach the offsets.
    for (auto path : {ShakePath::Shake(0, {1, 1, 0}, 10, 90, true, ShakeJitter::Default),
                      ShakePath::Shake(-1, {1, 1, 0}, -5, NAN, false, ShakeJitter::Full),
                      ShakePath::Punch({1, 0, 0}, 0.3f, 0, NAN)}) {
        ASSERT_GE(path.size(), 4u);
        EXPECT_EQ(path.front(), Vector3());
        EXPECT_EQ(path.back(), Vector3());
        for (auto& p : path) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    }
}

}  // namespace
}  // namespace engine
