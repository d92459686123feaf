/*
 * Checks gradient sampling between, on and beyond the keys, in both modes, with a missing alpha
 * list and with the default keys.
 */
#include "engine/object/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Color Opaque(float r, float g, float b) { return {r, g, b, 1}; }

TEST(GradientTest, EvaluatesBetweenKeysAndClampsOutsideThem) {
    Gradient g;
    // Given out of order on purpose: keys are sorted by time.
    g.SetKeys({{Opaque(0, 0, 1), 1.0f}, {Opaque(1, 0, 0), 0.0f}, {Opaque(0, 1, 0), 0.5f}},
              {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 the place is halfway from red to green, while alpha has fallen a quarter of its way
    // from 1 to 0, giving 0.75. The places -1 and 2.5 show the clamping at both ends.
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}},  {0.0f, {1, 0, 0, 1}},    {0.25f, {0.5f, 0.5f, 0, 0.75f}},
        {0.5f, {0, 1, 0, 0.5f}}, {0.75f, {0, 0.5f, 0.5f, 0.25f}}, {1.0f, {0, 0, 1, 0}},
        {2.5f, {0, 0, 1, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(g.Evaluate(c.t), c.expected);
    }
}

TEST(GradientTest, PlacesPastTheLastKeyTakeTheLastKey) {
    // Keys that stop short of 1: everything above takes the last key's colour.
    Gradient g;
    g.SetKeys({{Opaque(1, 1, 1), 0.0f}, {Opaque(0, 0, 0), 0.4f}}, {{1.0f, 0.0f}});
    EXPECT_EQ(g.Evaluate(0.4f), Opaque(0, 0, 0));
    EXPECT_EQ(g.Evaluate(0.9f), Opaque(0, 0, 0));
    // This place is about 1.67, past the end of the usual 0 to 1 range.
    EXPECT_EQ(g.Evaluate(1.0f / 0.6f), Opaque(0, 0, 0));
}

TEST(GradientTest, AnyNumberOfKeysAndFixedMode) {
    Gradient g;
    std::vector<GradientColorKey> keys;
    for (int i = 0; i <= 10; ++i) keys.push_back({Opaque(i / 10.0f, 0, 0), i / 10.0f});
    g.SetKeys(keys, {});
    // Steps of a tenth aren't exact in binary, hence the tolerance.
    EXPECT_NEAR(g.Evaluate(0.55f).r, 0.55f, 1e-5);
    EXPECT_FLOAT_EQ(g.Evaluate(0.55f).a, 1.0f);  // no alpha keys: opaque
    // Changing the mode keeps the keys, so the same place now takes the whole key at 0.6.
    g.SetMode(GradientMode::Fixed);
    EXPECT_NEAR(g.Evaluate(0.55f).r, 0.6f, 1e-5);
}

TEST(GradientTest, DefaultIsOpaqueWhite) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());
    EXPECT_EQ(Gradient(), g);
}

}  // namespace
}  // namespace engine
