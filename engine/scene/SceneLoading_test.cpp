/*
 * Drives the loader frame by frame through the engine fixture, with a build of three small scenes
 * made by code. Each scene holds two objects whose scripts write their hooks to a shared log, so
 * tests can check the order of activation as well as which scenes and objects remain. Loads need
 * several frames, so tests run frames until an operation is done or a scene can be found.
 */
#include "engine/scene/SceneLoading.h"

#include <gtest/gtest.h>

#include "engine/object/Script.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// Global because the scripts that write to it are created by the engine and do not know the
// fixture; SetUp empties it.
std::vector<std::string> gHooks;

class Marker : public Script {
    RINGLET_TYPE(Marker, Script)
protected:
    void OnCreate() override { gHooks.push_back(GetName() + ".OnCreate"); }
    void OnEnable() override { gHooks.push_back(GetName() + ".OnEnable"); }
};
RINGLET_DEFINE_TYPE(Marker, "Tests.Marker") {}

class SceneLoadingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gHooks.clear();
        BuildList::Clear();
        // Gives the build order Init 0, Managers 1, Game 2. A load of Game makes GameA and GameB,
        // each with one Marker.
        for (std::string name : {"Init", "Managers", "Game"})
            BuildList::Add(name, [name](Scene&) {
                auto a = SceneObject::Create(name + "A");
                a->AddComponent<Marker>();
                auto b = SceneObject::Create(name + "B");
                b->AddComponent<Marker>();
            });
    }
    void TearDown() override {
        BuildList::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(SceneLoadingTest, ProgressHoldsAtExactlyPointNineUntilActivationIsAllowed) {
    auto op = SceneLoading::LoadAsync("Game", SceneLoadMode::Additive);
    op->SetActivationAllowed(false);
    std::vector<float> seen;
    // Ten frames are well beyond the default 3 load frames, so the later ones show that progress
    // holds rather than still rising.
    for (int i = 0; i < 10; ++i) {
        Frame();
        seen.push_back(op->GetProgress());
    }
    // The first frame has done one of 3 load frames, so progress is about 0.3.
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_TRUE(seen.back() == 0.9f);  // exactly, in single precision
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(gHooks.empty());  // objects exist but their hooks wait for activation
    bool completed = false;
    // Added before completion, so it is stored and must be called by the frame below.
    op->OnCompleted([&](SceneOperation&) { completed = true; });
    op->SetActivationAllowed(true);
    // One frame is enough, since the scene is already built and only its activation was waiting.
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->GetProgress(), 1.0f);
    EXPECT_TRUE(completed);
    // The whole scene is one batch: both creation hooks before either enable hook.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"GameA.OnCreate", "GameB.OnCreate", "GameA.OnEnable", "GameB.OnEnable"}));
}

// The start scene is chosen by name: it moves to index 0 and the others keep their order.
TEST_F(SceneLoadingTest, MoveToFrontMakesTheNamedSceneIndexZero) {
    struct Case {
        const char* name;
        bool found;
        std::vector<std::string> order;
    };
    // The cases take the chosen scene from the middle, the end and the front of the list, and then
    // a name that is absent. For Init nothing has to move, yet the answer is still true.
    for (const Case& c : {Case{"Managers", true, {"Managers", "Init", "Game"}}, Case{"Game", true, {"Game", "Init", "Managers"}},
                          Case{"Init", true, {"Init", "Managers", "Game"}}, Case{"Nowhere", false, {"Init", "Managers", "Game"}}}) {
        // Each case reorders the list, so it is rebuilt to start from the same order.
        BuildList::Clear();
        for (std::string name : {"Init", "Managers", "Game"}) BuildList::Add(name, [](Scene&) {});
        EXPECT_EQ(BuildList::MoveToFront(c.name), c.found) << c.name;
        std::vector<std::string> order;
        for (int i = 0; i < BuildList::Count(); ++i) order.push_back(BuildList::NameAt(i));
        EXPECT_EQ(order, c.order) << c.name;
    }
}

// Loads and unloads by index 0 reach the scene moved there, with its own objects.
TEST_F(SceneLoadingTest, IndexZeroIsTheMovedSceneForLoadAndUnload) {
    // Game moves from index 2 to 0, so an index still counted in the old order would load Init
    // instead.
    ASSERT_TRUE(BuildList::MoveToFront("Game"));
    auto op = SceneLoading::LoadAsync(0, SceneLoadMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    ASSERT_NE(SceneObject::Find("GameA"), nullptr);
    // Matches the build index stored in the loaded scene, which was 0 when the load was requested.
    // An unload has no frames to count and is done in the next one.
    SceneLoading::UnloadAsync(0);
    Frame();
    EXPECT_FALSE(SceneLoading::GetSceneByName("Game").IsValid());
}

TEST_F(SceneLoadingTest, SingleModeReplacesAllButPersistentObjects) {
    SceneLoading::LoadAsync("Init");
    // The scene can be found once it is built, one tick before it activates; the extra frame below
    // lets the activation happen.
    RunUntil([] { return SceneLoading::GetSceneByName("Init").IsValid(); });
    Frame();
    auto keep = SceneObject::Create("Keeper");
    // Moves Keeper to the persistent scene, which a single load does not unload.
    Object::KeepAcrossScenes(keep.Get());
    auto initA = SceneObject::Find("InitA");
    ASSERT_NE(initA, nullptr);
    // A Ref turns false when its object is destroyed, so it can be tested after Init is gone, when
    // the raw pointer could not.
    Ref<SceneObject> initRef(initA);
    auto op = SceneLoading::LoadAsync("Game");
    RunUntil([&] { return op->IsDone(); });
    EXPECT_FALSE(initRef);
    EXPECT_TRUE(keep);
    ASSERT_NE(SceneObject::Find("GameA"), nullptr);
    EXPECT_EQ(SceneObject::Find("GameA")->GetScene()->GetName(), "Game");
    EXPECT_FALSE(SceneLoading::GetSceneByName("Init").IsValid());
    EXPECT_EQ(SceneLoading::GetActiveScene().GetName(), "Game");
}

// Both scenes are built in the same tick and activate in the next, Game first. At that moment
// Managers is loaded but not activated, and that is what spares it while Init is unloaded.
TEST_F(SceneLoadingTest, ASingleLoadKeepsAnAdditiveLoadAskedForInTheSameFrame) {
    SceneLoading::LoadAsync("Init");
    RunUntil([] { return SceneLoading::GetSceneByName("Init").IsValid(); });
    Frame();
    auto single = SceneLoading::LoadAsync("Game");
    auto additive = SceneLoading::LoadAsync("Managers", SceneLoadMode::Additive);
    RunUntil([&] { return single->IsDone() && additive->IsDone(); });
    EXPECT_FALSE(SceneLoading::GetSceneByName("Init").IsValid());
    EXPECT_TRUE(SceneLoading::GetSceneByName("Game").IsValid());
    EXPECT_TRUE(SceneLoading::GetSceneByName("Managers").IsValid());
    EXPECT_EQ(SceneLoading::GetActiveScene().GetName(), "Game");
    ASSERT_NE(SceneObject::Find("ManagersA"), nullptr);
    // Surviving is not enough: the additive scene must also have gone on to activate.
    EXPECT_TRUE(SceneObject::Find("ManagersA")->IsActiveInTree());
}

TEST_F(SceneLoadingTest, AdditiveLoadsAndUnloadByName) {
    auto a = SceneLoading::LoadAsync("Managers", SceneLoadMode::Additive);
    auto b = SceneLoading::LoadAsync("Game", SceneLoadMode::Additive);  // two loads at once
    RunUntil([&] { return a->IsDone() && b->IsDone(); });
    auto handle = SceneLoading::GetSceneByName("Managers");
    EXPECT_TRUE(handle.IsValid());
    SceneLoading::UnloadAsync("Managers");
    Frame();
    // The handle was taken before the unload, so this shows that an old handle notices its scene
    // is gone.
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(SceneLoading::GetSceneByName("Game").IsValid());
}

TEST_F(SceneLoadingTest, UnknownSceneLogsAnErrorAndLoadsNothing) {
    int before = SceneLoading::SceneCount();
    auto op = SceneLoading::LoadAsync("Nowhere");
    // Done before any frame has run, because a failed request is never queued.
    EXPECT_TRUE(op->IsDone());
    Frame();
    EXPECT_EQ(SceneLoading::SceneCount(), before);
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

}  // namespace
}  // namespace engine
