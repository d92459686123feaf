/*
 * Loads a transition wired to an animator, a channel and a recorder, then runs real scene changes
 * between three tiny scenes in the build list. The transition is either kept across scenes or left
 * in the active one, which decides whether it lives to raise its second event. The tests read the
 * recorder's list, the animator's speed and the name of the active scene.
 */
#include "foundation/scenes/MyLibSceneTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/scene/SceneLoading.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/PixelTexture.h"

namespace {

using engine::SceneObject;
using nlohmann::json;

// The list is static so that it outlives the component and can still be read after a load has
// replaced the scene. SetUp empties it for each test.
class FadeRecorder : public engine::Script {
    RINGLET_TYPE(FadeRecorder, engine::Script)
public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    void FadeIn() { Calls().push_back("in"); }
    void FadeOut() { Calls().push_back("out"); }
};
// Registered by name because the wired calls in the document find their target methods through
// these strings.
RINGLET_DEFINE_TYPE(FadeRecorder, "SceneTransitionTest.FadeRecorder") {
    type.Method("FadeIn", &FadeRecorder::FadeIn).Method("FadeOut", &FadeRecorder::FadeOut);
}

// A transition and its recorder, kept across scenes or not.
json TransitionScene(bool kept) {
    // The refs 8 and 9 point to the animator and the recorder on the same object. In a JSON patch,
    // adding a member that exists replaces its value, so the last step renames the object to match
    // the kept flag.
    return json::parse(R"({"objects": [{"name": "Transitions", "components": [
        {"type": "MyLib.SceneTransition", "fields": {"_scene": "Level", "_duration": 4, "color": [0.2, 0.4, 0.6, 1],
           "_onLoadingDone": {"asset": "LoadingDone"}, "_anim": {"ref": 8},
           "_fadeIn": {"wiredCalls": [{"target": {"ref": 9}, "methodName": "FadeIn"}]},
           "_fadeOut": {"wiredCalls": [{"target": {"ref": 9}, "methodName": "FadeOut"}]}}},
        {"type": "engine.Animator", "id": 8},
        {"type": "SceneTransitionTest.FadeRecorder", "id": 9}]}]})")
        .patch(json::array({{{"op", "add"}, {"path", "/objects/0/name"}, {"value", kept ? "Kept" : "Transitions"}}}));
}

class SceneTransitionTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FadeRecorder::Calls().clear();
        // The channel has to exist before Make loads a scene that refers to it by name.
        engine::Documents::LoadAssets({{"done", {{"type", "VoidEventChannelSO"}, {"name", "LoadingDone"}}}});
        engine::BuildList::Clear();
        for (const char* name : {"Start", "Level", "Home"})
            engine::BuildList::Add(name, [name](engine::Scene&) { SceneObject::Create(std::string(name) + "Root"); });
        // Loads are set to a single frame, so that the transition's own duration governs the
        // timing in the tests.
        engine::SceneLoading::SetLoadFrames(1);
    }
    void TearDown() override {
        engine::BuildList::Clear();
        EngineTest::TearDown();
    }
    MyLib::SceneTransition* Make(bool kept) {
        engine::Documents::LoadScene(TransitionScene(kept), *engine::World::Get().ActiveScene(), "transition");
        EXPECT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        SceneObject* go = SceneObject::Find(kept ? "Kept" : "Transitions");
        // A kept object is no longer tied to the active scene and survives the load that the test
        // starts.
        if (kept) engine::Object::KeepAcrossScenes(go);
        animator = go->GetComponent<engine::Animator>();
        // The document gives the animator no parameters, so the one that the transition writes is
        // added by hand.
        animator->AddParameter("Speed", engine::AnimParameterKind::Float);
        return go->GetComponent<MyLib::SceneTransition>();
    }
    static std::string ActiveScene() { return engine::World::Get().ActiveScene()->GetName(); }
    engine::Animator* animator = nullptr;
};

TEST_F(SceneTransitionTest, AnAnimatedTransitionTakesAPositiveDurationAndSetsTheFadeSpeed) {
    struct Case {
        float duration;
        float stored;
        float speed;
    };
    // The stored duration starts at 4. Neither 0 nor -1 replaces it, giving 1 / 4 = 0.25; 2 does,
    // giving 1 / 2 = 0.5.
    for (const Case& c : {Case{0, 4, 0.25f}, Case{-1, 4, 0.25f}, Case{2, 2, 0.5f}}) {
        auto* transition = Make(true);
        transition->PerformTransitionAnim("Level", c.duration);
        EXPECT_EQ(transition->Duration(), c.stored) << c.duration;
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), c.speed) << c.duration;
        // Destroyed at once, so that the next round's lookup by name finds the new object.
        engine::Object::DestroyNow(transition->Owner());
    }
}

TEST_F(SceneTransitionTest, AnAnimatedTransitionRaisesFadeInThenHoldsTheSceneForItsDuration) {
    auto* transition = Make(true);
    transition->PerformTransitionAnim("Level", 2);
    // A single short frame is enough for the first event.
    Frame(0.011);
    EXPECT_EQ(FadeRecorder::Calls(), (std::vector<std::string>{"in"}));
    // About 1.9 seconds in, the two-second hold still keeps the scene back; 0.2 later it has been
    // activated and the second event raised.
    Run(1.9);
    EXPECT_NE(ActiveScene(), "Level");
    Run(0.2);
    EXPECT_EQ(ActiveScene(), "Level");
    EXPECT_EQ(FadeRecorder::Calls(), (std::vector<std::string>{"in", "out"}));
}

TEST_F(SceneTransitionTest, ATransitionLeftBehindByTheLoadRaisesNothingMore) {
    // Begins in a scene from the build list, so the transition made there belongs to a scene that
    // the next load replaces.
    engine::SceneLoading::LoadScene("Start");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Start"; }));
    Make(false)->PerformTransitionAnim("Level", 0.5f);
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Level"; }));
    // Gives a late fade-out callback time to arrive. It finds its component gone, so the list
    // still holds just the first event and nothing is logged.
    Run(0.1);
    EXPECT_EQ(FadeRecorder::Calls(), (std::vector<std::string>{"in"}));
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(SceneTransitionTest, APlainTransitionUsesItsColourAndScene) {
    Make(true)->PerformTransition();
    SceneObject* canvas = SceneObject::Find("TransitionCanvas");
    ASSERT_NE(canvas, nullptr);
    // The overlay is the canvas's first child, and its colour is carried by the pixels of its
    // texture, so a pixel is compared here. It exists as soon as the call returns, before a frame
    // has run.
    auto* overlay = canvas->GetTransform()->GetChild(0)->Owner()->GetComponent<engine::ui::Image>();
    auto* texture = dynamic_cast<engine::ui::PixelTexture*>(overlay->GetSprite()->GetTexture());
    EXPECT_EQ(texture->GetPixel(0, 0), engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Level"; }));
}

TEST_F(SceneTransitionTest, SceneActiveRaisesTheLoadingDoneChannel) {
    auto* channel = dynamic_cast<VoidEventChannelSO*>(engine::World::Get().FindAsset("LoadingDone"));
    int raised = 0;
    // The counter is captured by reference, so it shows how often the channel was raised, not
    // merely that it was.
    channel->OnEventRaised += [&] { ++raised; };
    Make(true)->SceneActive();
    EXPECT_EQ(raised, 1);
    SceneObject::Create("Bare")->AddComponent<MyLib::SceneTransition>()->SceneActive();  // no channel: nothing
    EXPECT_EQ(raised, 1);
}

}  // namespace
