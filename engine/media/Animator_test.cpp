/*
 * Drives an Animator by hand, without a running state machine, and checks what it stores and whom
 * it tells. The fixture builds one object with an Animator and one parameter of each kind.
 * Recorder hooks write state callbacks into a vector owned by the test, while FadeReceiver
 * components count the animation events that reach them. Failures are observed through the
 * captured log, so the expected texts fix the message wording too.
 */
#include "engine/media/Animator.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

struct Told {
    std::string what;
    std::string state;
    int layer;
};

// Flattens the three kinds of callback into one list, so a test can check both order and content
// across several hooks.
class Recorder : public AnimStateHook {
    RINGLET_TYPE(Recorder, AnimStateHook)
public:
    // Has no default target: each override dereferences it, so a test must set it before calling
    // an entry point, and the vector must still exist at that time.
    std::vector<Told>* log = nullptr;
    void OnStateEnter(Animator* a, const AnimState& info, int layer) override {
        EXPECT_NE(a, nullptr);
        log->push_back({"enter", info.name, layer});
    }
    void OnStateExit(Animator*, const AnimState& info, int layer) override {
        log->push_back({"exit", info.name, layer});
    }
    void OnStateMachineEnter(Animator*, int hash) override {
        // The comparison is a bool, which to_string turns into "1" when the hash is that of "Fade"
        // and "0" otherwise.
        log->push_back({"machine", std::to_string(hash == Animator::HashOfName("Fade")), 0});
    }
};
RINGLET_DEFINE_TYPE(Recorder, "Tests.Recorder") {}

class FadeReceiver : public Script {
    RINGLET_TYPE(FadeReceiver, Script)
public:
    int activations = 0;
    std::vector<float> speeds;
    void SceneActive() { activations++; }
    void SetSpeed(float s) { speeds.push_back(s); }
};
RINGLET_DEFINE_TYPE(FadeReceiver, "Tests.FadeReceiver") {
    // FireEvent finds methods by these strings, so they must match the names the tests fire.
    type.Method("SceneActive", &FadeReceiver::SceneActive).Method("SetSpeed", &FadeReceiver::SetSpeed);
}

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _go = SceneObject::Create("Transition");
        _animator = _go->AddComponent<Animator>();
        _animator->AddParameter("Speed", AnimParameterKind::Float);
        _animator->AddParameter("Value", AnimParameterKind::Int);
        _animator->AddParameter("Open", AnimParameterKind::Bool);
        _animator->AddParameter("Start", AnimParameterKind::Trigger);
    }
    Ref<SceneObject> _go;
    Animator* _animator = nullptr;
};

TEST_F(AnimatorTest, ParametersKeepTheirValuesByType) {
    _animator->SetFloat("Speed", 0.5f);
    _animator->SetInteger("Value", 3);
    _animator->SetBool("Open", true);
    EXPECT_FLOAT_EQ(_animator->GetFloat("Speed"), 0.5f);
    EXPECT_EQ(_animator->GetInteger("Value"), 3);
    EXPECT_TRUE(_animator->GetBool("Open"));
    // A trigger is read through GetBool and starts unset.
    EXPECT_FALSE(_animator->GetBool("Start"));
    _animator->SetTrigger("Start");
    EXPECT_TRUE(_animator->GetBool("Start"));
    _animator->ResetTrigger("Start");
    EXPECT_FALSE(_animator->GetBool("Start"));
    // Also proves that each setter and getter above matched the declared kind, since a mismatch
    // would have warned.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    // Three different mistakes: an undeclared name, an integer written to a float, and a trigger
    // set on a bool.
    _animator->SetFloat("Sped", 2.0f);
    _animator->SetInteger("Speed", 7);
    _animator->SetTrigger("Open");
    // Reads with the correct kinds add no warnings, which is why exactly three are expected below.
    EXPECT_FLOAT_EQ(_animator->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(_animator->GetBool("Open"));
    auto warnings = Logged().Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "SetFloat on Transition (engine.Animator): there is no parameter \"Sped\"");
    EXPECT_EQ(warnings[1], "SetInteger on Transition (engine.Animator): parameter \"Speed\" is not an integer");
    EXPECT_EQ(warnings[2], "SetTrigger on Transition (engine.Animator): parameter \"Open\" is not a trigger");
}

TEST_F(AnimatorTest, BehavioursAreToldOfEnterAndExitWhileTheAnimatorIsEnabled) {
    std::vector<Told> told;
    _animator->AddStateHook<Recorder>()->log = &told;
    _animator->AddStateHook<Recorder>()->log = &told;
    _animator->EnterStateMachine("Fade");
    _animator->EnterState("FadeIn", 1);
    EXPECT_EQ(_animator->GetCurrentAnimatorStateInfo(1).name, "FadeIn");
    _animator->ExitState("FadeIn", 1);
    // Two hooks times three calls make six entries: 0 and 1 are the machine, 2 and 3 the enter, 4
    // and 5 the exit.
    ASSERT_EQ(told.size(), 6u);
    EXPECT_EQ(told[0].what, "machine");
    EXPECT_EQ(told[0].state, "1");
    EXPECT_EQ(told[2].what, "enter");
    EXPECT_EQ(told[2].state, "FadeIn");
    EXPECT_EQ(told[2].layer, 1);
    EXPECT_EQ(told[5].what, "exit");
    EXPECT_EQ(_animator->GetStateHooks<Recorder>().size(), 2u);

    _animator->SetEnabled(false);
    _animator->EnterState("FadeOut");
    // Still the six from before: the disabled animator told neither hook.
    EXPECT_EQ(told.size(), 6u);
}

TEST_F(AnimatorTest, AnimationEventsCallTheNamedMethodOnTheObjectsComponents) {
    auto* a = _go->AddComponent<FadeReceiver>();
    auto* b = _go->AddComponent<FadeReceiver>();
    EXPECT_TRUE(_animator->FireEvent("SceneActive"));
    EXPECT_EQ(a->activations, 1);
    EXPECT_EQ(b->activations, 1);
    // std::any keeps the exact type, so the f suffix matters: it holds a float, as SetSpeed takes.
    EXPECT_TRUE(_animator->FireEvent("SetSpeed", std::any(2.0f)));
    EXPECT_EQ(a->speeds, std::vector<float>{2.0f});

    EXPECT_FALSE(_animator->FireEvent("Missing"));
    EXPECT_TRUE(Logged().Contains(LogLevel::Error,
                               "Animation event \"Missing\" on Transition (engine.Animator) has no receiver"));
}

}  // namespace
}  // namespace engine
