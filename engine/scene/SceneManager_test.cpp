/*
 * Runs scene loads and unloads frame by frame against three small scenes registered in the build
 * settings. Each scene creates two objects whose component writes its lifecycle calls to a shared
 * list, so a test can see when activation happened and in what order. Tests request an operation,
 * then drive frames until the scene tick has done its work.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/loop/MonoBehaviour.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> gHooks;

class Marker : public MonoBehaviour {
    RINGLET_TYPE(Marker, MonoBehaviour)
protected:
    void Awake() override { gHooks.push_back(name() + ".Awake"); }
    void OnEnable() override { gHooks.push_back(name() + ".OnEnable"); }
};
RINGLET_DEFINE_TYPE(Marker, "Tests.Marker") {}

// The build settings are shared by the whole process and SceneManager::Reset leaves them alone, so
// the fixture clears them both before and after each test.
class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gHooks.clear();
        BuildSettings::Clear();
        for (std::string name : {"Init", "Managers", "Game"})
            BuildSettings::Add(name, [name](Scene&) {
                // The scene argument is not needed: the manager makes the new scene the creation
                // scene while the builder runs, so both objects land in it.
                auto a = GameObject::Create(name + "A");
                a->AddComponent<Marker>();
                auto b = GameObject::Create(name + "B");
                b->AddComponent<Marker>();
            });
    }
    void TearDown() override {
        BuildSettings::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(SceneManagerTest, ProgressHoldsAtExactlyPointNineUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
    op->allowSceneActivation(false);
    std::vector<float> seen;
    // With the default of 3 load frames, progress gives 0.3, 0.6, then 0.9 for the remaining
    // frames, so ten are plenty to show the hold.
    for (int i = 0; i < 10; ++i) {
        Frame();
        seen.push_back(op->progress());
    }
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_TRUE(seen.back() == 0.9f);  // exactly, in single precision
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(gHooks.empty());  // objects exist but their hooks wait for activation
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    op->allowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(completed);
    // The whole scene is one batch: both creation hooks before either enable hook.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"GameA.Awake", "GameB.Awake", "GameA.OnEnable", "GameB.OnEnable"}));
}

TEST_F(SceneManagerTest, SingleModeReplacesAllButPersistentObjects) {
    SceneManager::LoadSceneAsync("Init");
    RunUntil([] { return SceneManager::GetSceneByName("Init").IsValid(); });
    // A scene is built one tick before it is activated; this extra frame covers the gap in case
    // the name is found as soon as the scene is built.
    Frame();
    auto keep = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keep.Get());
    auto initA = GameObject::Find("InitA");
    ASSERT_NE(initA, nullptr);
    Ref<GameObject> initRef(initA);
    // No mode is given: the test relies on the default replacing the loaded scenes.
    auto op = SceneManager::LoadSceneAsync("Game");
    RunUntil([&] { return op->isDone(); });
    EXPECT_FALSE(initRef);
    EXPECT_TRUE(keep);
    ASSERT_NE(GameObject::Find("GameA"), nullptr);
    EXPECT_EQ(GameObject::Find("GameA")->scene()->name(), "Game");
    EXPECT_FALSE(SceneManager::GetSceneByName("Init").IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneManagerTest, AdditiveLoadsAndUnloadByName) {
    auto a = SceneManager::LoadSceneAsync("Managers", LoadSceneMode::Additive);
    auto b = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);  // two loads at once
    RunUntil([&] { return a->isDone() && b->isDone(); });
    auto handle = SceneManager::GetSceneByName("Managers");
    EXPECT_TRUE(handle.IsValid());
    // This only queues the unload; the scene goes in the next frame's tick, after which the handle
    // taken earlier no longer resolves.
    SceneManager::UnloadSceneAsync("Managers");
    Frame();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(SceneManager::GetSceneByName("Game").IsValid());
}

// The name is checked before anything is queued, so a bad request returns a finished operation and
// doesn't unload the current scenes either.
TEST_F(SceneManagerTest, UnknownSceneLogsAnErrorAndLoadsNothing) {
    int before = SceneManager::sceneCount();
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op->isDone());
    Frame();
    EXPECT_EQ(SceneManager::sceneCount(), before);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

}  // namespace
}  // namespace engine
