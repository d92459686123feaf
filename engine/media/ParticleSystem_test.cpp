/*
 * Checks the life of a particle effect by stepping frames of a quarter second and asking for its
 * state in between. Most cases stop one frame short of an expected end and then take one more,
 * which pins the exact frame on which particles run out. The others cover clearing, time scaling
 * and the reach into child systems.
 */
#include "engine/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The cycle lasts four frames and a particle eight, so the two spans cannot be mistaken for
    // each other. Looping stays on unless a test turns it off.
    ParticleSystem* Make(const std::string& name, Transform* parent = nullptr) {
        auto* ps = SceneObject::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->GetSettings().duration = 1;
        ps->GetSettings().startLifetime = 2;
        return ps;
    }
    // A quarter is exact in binary floating point, so the sums reach 1 and 2 without rounding
    // error.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(0.25f);
    }
};

TEST_F(ParticleSystemTest, StopEmittingLeavesItAliveForTheLastParticlesLifetime) {
    auto* ps = Make("Highlight");
    EXPECT_FALSE(ps->IsAlive(true));
    ps->Play();
    Frames(12);  // a looping system emits on past its duration
    EXPECT_TRUE(ps->IsEmitting());
    ps->Stop(true, ParticleStop::EmitNoMore);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive(true));
    // Stop leaves the full 2 seconds of lifetime; seven frames use 1.75 of them and the eighth
    // brings the rest to zero.
    Frames(7);
    EXPECT_TRUE(ps->IsAlive(true));
    Frames(1);
    EXPECT_FALSE(ps->IsAlive(true));
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, StopAndClearEndsItAtOnceAndClearAloneDoesNotStopEmitting) {
    auto* ps = Make("Highlight");
    ps->Play();
    Frames(2);
    ps->Clear();
    EXPECT_TRUE(ps->IsAlive(true));  // still emitting
    ps->Stop(true, ParticleStop::EmitNoMoreAndClear);
    EXPECT_FALSE(ps->IsAlive(true));
    ps->Play();
    Frames(1);
    // The default stop leaves particles alive, so it takes the Clear after it to end the system at
    // once.
    ps->Stop();
    ps->Clear();
    EXPECT_FALSE(ps->IsAlive(true));
}

TEST_F(ParticleSystemTest, OneCycleEndsByItselfAfterDurationAndLifetime) {
    auto* ps = Make("Burst");
    ps->GetSettings().loop = false;
    ps->Play();
    // The fourth frame reaches the duration exactly, so emission ends with no overshoot and the
    // full lifetime still to run. IsPlaying stays true until those particles are gone, eight
    // frames later.
    Frames(4);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    Frames(7);
    EXPECT_TRUE(ps->IsAlive(true));
    Frames(1);
    EXPECT_FALSE(ps->IsAlive(true));
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, RunsOnGameTimeUnlessToldOtherwise) {
    auto* scaled = Make("Scaled");
    auto* real = Make("Real");
    real->GetSettings().useUnscaledTime = true;
    scaled->Play();
    real->Play();
    Time::SetScale(0);
    scaled->Stop();
    real->Stop();
    // Far more frames than the eight a lifetime needs, so only a clock that stands still can keep
    // a system alive.
    Frames(40);
    EXPECT_TRUE(scaled->IsAlive(true));
    EXPECT_FALSE(real->IsAlive(true));
}

TEST_F(ParticleSystemTest, ChildrenFollowOnlyWhenAsked) {
    auto* parent = Make("Parent");
    auto* child = Make("Child", parent->GetTransform());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    parent->Stop(false, ParticleStop::EmitNoMoreAndClear);
    // Asked without children, the parent answers for itself alone, though its child is still
    // running.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));  // the child still emits
    parent->Stop(true, ParticleStop::EmitNoMoreAndClear);
    EXPECT_FALSE(child->IsAlive(true));
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
}

}  // namespace
}  // namespace engine
