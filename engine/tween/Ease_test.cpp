/*
 * Holds every ease to the common contract of ends, clamping and range, then checks single shapes
 * against values worked out by hand.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Written out by hand, so a new ease is covered only once it is added here.
constexpr Ease kAll[] = {Ease::Linear,  Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad, Ease::OutQuad,
                         Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::Flash};

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 1), 1);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, -0.5f), 0);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 2), 1);
        // Between the ends no ease may leave 0 to 1; one that overshoots its target would fail
        // here.
        for (float t = 0.05f; t < 1; t += 0.05f) {
            float v = Easing::Evaluate(e, t);
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 1);
        }
    }
}

TEST(EaseTest, ShapesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For instance, OutCubic at 0.5 is 1 - 0.5 * 0.5 * 0.5 = 0.875, and OutQuad there is 0.5 * 1.5
    // = 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutSine, 0.5f, 0.5f},  {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InSine, 0.5f, 0.29289322f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
}

TEST(EaseTest, FlashDropsBackToTheStartBetweenFlashes) {
    // Three drops to nothing, and back up to the linear position in between.
    for (float t : {1.0f / 6, 0.5f, 5.0f / 6}) EXPECT_NEAR(Easing::Evaluate(Ease::Flash, t), 0, 1e-5) << t;
    // At 1/3 and 2/3 the cosine's angle is a whole multiple of pi, so its absolute value is 1 and
    // t itself remains.
    for (float t : {1.0f / 3, 2.0f / 3}) EXPECT_NEAR(Easing::Evaluate(Ease::Flash, t), t, 1e-5) << t;
}

}  // namespace
}  // namespace engine
