/*
 * Checks the rules of the two single-instance bases: which instance stays, when a duplicate goes,
 * what the accessor answers with no instance, and that the registration hook runs once whichever
 * path comes first. Small test managers count their hooks, and the tests create and destroy them
 * in a live scene. Singleton removes duplicates silently and late, while MonoSingleton warns, acts
 * at once and can make an instance itself.
 */
#include "foundation/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/device/AppEnvironment.h"
#include "engine/loop/Engine.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/MonoSingleton.h"

namespace {

using engine::SceneObject;
using engine::LogLevel;
using engine::Object;
using engine::Ref;

class Alpha : public Singleton<Alpha> {
    RINGLET_TYPE(Alpha, Singleton<Alpha>)
public:
    // Set in the constructor so that it already holds when OnCreate or an early I() registers the
    // instance.
    Alpha() { _isPersistent = true; }
    int registered = 0;
    int destroyed = 0;
    // Static, because the instance is gone by the time a test reads the count, and never reset, so
    // tests compare it with an earlier reading.
    static inline int destroyedTotal = 0;

protected:
    void OnRegisterInstance() override { ++registered; }
    void OnDestroyInstance() override { ++destroyedTotal; }
};
RINGLET_DEFINE_TYPE(Alpha, "Tests.Alpha") {}

class Beta : public Singleton<Beta> {
    RINGLET_TYPE(Beta, Singleton<Beta>)
};
RINGLET_DEFINE_TYPE(Beta, "Tests.Beta") {}

// A manager that asks for another one from its own creation hook, before that one's hook ran.
class Asker : public engine::Script {
    RINGLET_TYPE(Asker, engine::Script)
public:
    Alpha* seen = nullptr;

protected:
    void OnCreate() override { seen = Alpha::I(); }
};
// The low number puts this creation hook ahead of Alpha's when both are activated together.
RINGLET_DEFINE_TYPE(Asker, "Tests.Asker") { type.Priority(-1000); }

class Lib : public MonoSingleton<Lib> {
    RINGLET_TYPE(Lib, MonoSingleton<Lib>)
};
RINGLET_DEFINE_TYPE(Lib, "MyLib.Tests.Lib") {}

class SingletonTest : public engine::EngineTest {};

TEST_F(SingletonTest, FirstInstanceStaysAndTheDuplicateObjectIsDestroyed) {
    auto first = SceneObject::Create("First");
    auto* a = first->AddComponent<Alpha>();
    auto second = SceneObject::Create("Second");
    // The duplicate's OnCreate finds another instance registered and asks for its whole scene
    // object to be destroyed, which takes effect at the end of the frame.
    second->AddComponent<Alpha>();
    auto* other = second->AddComponent<Beta>();
    Ref<Beta> otherRef(other);
    EXPECT_EQ(Alpha::I(), a);
    Frame();
    EXPECT_FALSE(second);  // with everything on it
    EXPECT_FALSE(otherRef);
    EXPECT_TRUE(first);
    EXPECT_EQ(a->registered, 1);
    EXPECT_TRUE(Logged().Entries().empty());  // silently
}

TEST_F(SingletonTest, RegistrationsArePerTypeAndTheNextInstanceIsFoundAfterDestroy) {
    auto one = SceneObject::Create("One");
    auto* a1 = one->AddComponent<Alpha>();
    // Each T has its own registration, so a registered Alpha does not answer for Beta, and I()
    // makes nothing.
    EXPECT_EQ(Beta::I(), nullptr);
    EXPECT_EQ(Alpha::I(), a1);
    int before = Alpha::destroyedTotal;
    Object::DestroyNow(one.Get());
    EXPECT_EQ(Alpha::destroyedTotal, before + 1);
    // Destruction cleared the registration, so I() searches the scene again and finds none.
    EXPECT_EQ(Alpha::I(), nullptr);
    // A component made while none is registered registers itself; I() then finds it.
    auto two = SceneObject::Create("Two");
    auto* a2 = two->AddComponent<Alpha>();
    EXPECT_EQ(Alpha::I(), a2);
}

TEST_F(SingletonTest, EarlyAccessorStillRunsTheRegistrationHookOnceAndKeepsPersistence) {
    auto root = SceneObject::Create("Managers");
    // On an inactive object the creation hooks are held back, so both components exist before
    // either hook runs.
    root->SetActive(false);
    auto* asker = root->AddComponent<Asker>();
    auto* alpha = root->AddComponent<Alpha>();
    root->SetActive(true);  // the asker's hook runs first (higher priority) and finds alpha
    EXPECT_EQ(asker->seen, alpha);
    // Register() runs twice, first from I() and then from alpha's own OnCreate; _registeredHere
    // keeps the hook to one call.
    EXPECT_EQ(alpha->registered, 1);
    // When I() registered alpha, its creation hook had not run, so keeping it across scenes was
    // left to OnCreate.
    EXPECT_EQ(root->GetScene(), engine::World::Get().PersistentScene());
}

TEST_F(SingletonTest, MonoSingletonMakesATemporaryInstanceWithAWarning) {
    Lib* lib = Lib::Instance();
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->Owner()->GetName(), "Temp Instance of MyLib.Tests.Lib");
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "No instance of MyLib.Tests.Lib, a temporary one is created."));
    // The temporary instance is registered like any other, so a second request does not make
    // another.
    EXPECT_EQ(Lib::Instance(), lib);
}

TEST_F(SingletonTest, MonoSingletonDuplicateWarnsAndGoesAtOnce) {
    auto a = SceneObject::Create("A");
    auto* lib = a->AddComponent<Lib>();
    auto b = SceneObject::Create("B");
    b->AddComponent<Lib>();
    EXPECT_FALSE(b);  // destroyed at once, not at the end of the frame
    EXPECT_EQ(Lib::Instance(), lib);
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "Another instance of MyLib.Tests.Lib is already exist! Destroying self..."));
}

TEST_F(SingletonTest, MonoSingletonAnswersNoneOnceQuittingAndAtDesignTime) {
    // Outside play mode the accessor must not create a temporary object.
    engine::AppEnvironment::SetIsPlaying(false);
    EXPECT_EQ(Lib::Instance(), nullptr);
    engine::AppEnvironment::SetIsPlaying(true);
    auto a = SceneObject::Create("A");
    // A real instance exists before quitting, so the null answer below comes from the shutdown and
    // not from a lack of instances.
    a->AddComponent<Lib>();
    engine::Engine::Quit();
    EXPECT_TRUE(Lib::IsShuttingDown());
    EXPECT_EQ(Lib::Instance(), nullptr);
    // The search includes inactive objects, so a temporary instance made during shutdown would be
    // found here.
    EXPECT_EQ(engine::FindFirst<Lib>(true), nullptr);  // nothing made
}

}  // namespace
