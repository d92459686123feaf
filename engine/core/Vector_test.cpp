#include "engine/core/Vector.h"

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"

namespace engine {
namespace {

TEST(ValueEquality, PositionsEqualBelowSquaredDistanceBound) {
    // Squared distance 9e-11 is below the bound, 1.1e-10 is not.
    EXPECT_EQ(Vector3(0, 0, 0), Vector3(std::sqrt(9e-11f), 0, 0));
    EXPECT_NE(Vector3(0, 0, 0), Vector3(std::sqrt(1.1e-10f), 0, 0));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2 + 5e-6f));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2 + 2e-5f));
}

TEST(ValueEquality, ColoursEqualBelowSummedSquaredDifference) {
    float d = std::sqrt(9e-11f / 4);  // spread over four channels: sum 9e-11
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f + d, 0.5f + d, 0.5f + d, 1 + d));
    float e = std::sqrt(1.2e-10f / 4);
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f + e, 0.5f + e, 0.5f + e, 1 + e));
    EXPECT_NE(Color(1, 0, 0, 1), Color(1, 0, 0, 0.999f));
}

TEST(ValueEquality, EmptyColourIsSquaredLengthBelowBound) {
    EXPECT_TRUE(Color(0, 0, 0, 0).IsEmpty());
    EXPECT_TRUE(Color(5e-6f, 0, 0, 0).IsEmpty());   // 2.5e-11
    EXPECT_FALSE(Color(2e-5f, 0, 0, 0).IsEmpty());  // 4e-10
    EXPECT_FALSE(Color::Black().IsEmpty());
}

TEST(ValueEquality, TinyVectorsNormaliseToZero) {
    struct Case { Vector3 v; bool zero; };
    const Case cases[] = {
        {{1e-5f, 0, 0}, true},
        {{0, 9e-6f, 0}, true},
        {{2e-5f, 0, 0}, false},
        {{3, 4, 0}, false},
    };
    for (const auto& c : cases) {
        Vector3 n = c.v.Normalized();
        if (c.zero) {
            EXPECT_EQ(n.x, 0.0f);
            EXPECT_EQ(n.SqrMagnitude(), 0.0f);
        } else {
            EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-6f);
        }
    }
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized().x, 0.0f);
    EXPECT_EQ(Vector3(3, 4, 0).Normalized(), Vector3(0.6f, 0.8f, 0));
}

TEST(Quaternion, RotatesAndComposes) {
    Quaternion q = Quaternion::Euler(0, 0, 90);
    EXPECT_EQ(q * Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(q * q * Vector3(1, 0, 0), Vector3(-1, 0, 0));
    EXPECT_EQ(q.Inverse() * (q * Vector3(0.3f, 0.2f, 0.1f)), Vector3(0.3f, 0.2f, 0.1f));
    Vector3 e = Quaternion::Euler(10, 20, 30).EulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(Matrix4, TrsMapsPointsAndInverts) {
    Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    EXPECT_EQ(m.ApplyToPoint({1, 0, 0}), Vector3(1, 4, 3));
    EXPECT_EQ(m.Inverse().ApplyToPoint({1, 4, 3}), Vector3(1, 0, 0));
    EXPECT_TRUE(m * m.Inverse() == Matrix4::Identity());
}

TEST(Rect, EdgesAndContainment) {
    Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.XMax(), 110);
    EXPECT_EQ(r.Center(), Vector2(60, 45));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 20}));  // right edge is outside
}

TEST(Color, ParsesHtmlAndConvertsHsv) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtml("#FF8000", c));
    EXPECT_EQ(c, Color(1, 128 / 255.0f, 0, 1));
    Color keep = c;
    EXPECT_FALSE(Color::TryParseHtml("#GG0000", c));
    EXPECT_EQ(c, keep);
    EXPECT_EQ(Color::HSVToRGB(0, 1, 1), Color::Red());
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3, 1, 1), Color::Green());
}

}  // namespace
}  // namespace engine
