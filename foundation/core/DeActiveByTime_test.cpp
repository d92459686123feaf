#include "foundation/core/DeActiveByTime.h"

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

// The timed members that act on their own object (or another) once a delay has run out. Each case
// puts the component on "Subject", with "Other" inactive beside it; `acted` tells whether the timed action has happened.
struct TimedCase {
    const char* type;
    json fields;
    double delay;  // when the action comes, in seconds of the clock that the member follows
    bool realTime;
    std::function<bool()> acted;
};
void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.type; }

engine::SceneObject* Named(const char* name) {
    for (auto* t : engine::FindAll<engine::Transform>(true))
        if (t->GetName() == name) return t->Owner();
    return nullptr;
}
bool SubjectHidden() {
    auto* subject = Named("Subject");
    return subject && !subject->IsActiveSelf();
}
bool SubjectGone() { return Named("Subject") == nullptr; }
bool OtherShown() { return Named("Other")->IsActiveSelf(); }

class TimedBehaviourTest : public engine::EngineTest, public ::testing::WithParamInterface<TimedCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scenedoc::Load(json::array({{{"name", "Subject"},
                                     {"components", json::array({{{"type", GetParam().type}, {"fields", GetParam().fields}}})}},
                                    {{"name", "Other"}, {"id", 5}, {"active", false}}}));
    }
};

TEST_P(TimedBehaviourTest, ActsOnceItsDelayHasPassedAndNotBefore) {
    const TimedCase& c = GetParam();
    Run(c.delay - 0.1);
    EXPECT_FALSE(c.acted());
    Run(0.2);
    EXPECT_TRUE(c.acted());
}

// Game time stands still at a time scale of 0; real time does not.
TEST_P(TimedBehaviourTest, FollowsItsOwnClock) {
    const TimedCase& c = GetParam();
    engine::Time::SetScale(0);
    Run(c.delay + 0.2);
    EXPECT_EQ(c.acted(), c.realTime);
}

INSTANTIATE_TEST_SUITE_P(
    Members, TimedBehaviourTest,
    ::testing::Values(TimedCase{"DeActiveByTime", {{"_timeHide", 0.5}}, 0.5, false, SubjectHidden},
                      TimedCase{"HideByTime", {{"_timeDelayHide", 0.75}}, 0.75, true, SubjectHidden},
                      TimedCase{"DelaySetActiveOnStart", {{"_go", scenedoc::RefTo(5)}, {"_delay", 0.5}}, 0.5, false, OtherShown},
                      TimedCase{"DestroyByTime", {{"_timeDelay", 0.5}}, 0.5, false, SubjectGone}));

}  // namespace
