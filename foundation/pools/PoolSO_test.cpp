/*
 * Checks the stack behaviour of PoolSO through TransformPoolSO, the transform pool with its
 * template factory. SetUp makes the factory, gives it a template and hands it to the pool, so a
 * request can make members from the first test line on. The cases cover the order of reuse, double
 * returns, prewarming, factory choice, the root object, unloading and destroyed members.
 */
#include "foundation/pools/PoolSO.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/pools/TransformPoolSO.h"

namespace {

using engine::LogLevel;
using engine::Transform;

// A transform pool over a template, the way component pools are used.
class PoolSOTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* templateObject = engine::Documents::LoadTemplate(nlohmann::json::parse(R"({"objects": [{"name": "Unit"}]})"), "Unit");
        factory = engine::DataAsset::CreateAsset<TransformFactorySO>("UnitFactory");
        factory->Template(templateObject);
        pool = engine::DataAsset::CreateAsset<TransformPoolSO>("Units");
        pool->Factory(factory);
    }
    TransformFactorySO* factory = nullptr;
    TransformPoolSO* pool = nullptr;
};

// Fits the interface but is no TransformFactorySO, so the pool's cast turns it into none.
struct OtherFactory : IFactory<Transform> {
    Transform* Create() override { return nullptr; }
};

TEST_F(PoolSOTest, ARequestOnANeverPrewarmedPoolMakesAnActiveMember) {
    Transform* member = pool->Request();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Owner()->GetName(), "Unit(Clone)");
    EXPECT_TRUE(member->Owner()->IsActiveSelf());
    // Only Prewarm sets the flag; making a member on request does not.
    EXPECT_FALSE(pool->HasBeenPrewarmed());
}

TEST_F(PoolSOTest, TheMemberReturnedLastIsHandedOutFirst) {
    pool->Prewarm(3);
    ASSERT_EQ(pool->Available.size(), 3u);
    for (auto& m : pool->Available) {
        EXPECT_FALSE(m->Owner()->IsActiveSelf());
        EXPECT_EQ(m->Parent(), pool->Root());
    }
    // The back of the vector is the top of the stack, so with three members index 2 is handed out
    // first and index 1 second.
    Transform* made3 = pool->Available[2].Get();
    Transform* made2 = pool->Available[1].Get();
    Transform* a = pool->Request();
    Transform* b = pool->Request();
    EXPECT_EQ(a, made3);
    EXPECT_EQ(b, made2);
    pool->Return(a);
    // b goes on top of a, which is why the next two requests answer b and then a.
    pool->Return(b);
    EXPECT_FALSE(b->Owner()->IsActiveSelf());
    EXPECT_EQ(pool->Request(), b);
    EXPECT_EQ(pool->Request(), a);
    EXPECT_EQ(pool->Request(2).size(), 2u);  // one idle, one new
    EXPECT_TRUE(pool->Available.empty());
}

TEST_F(PoolSOTest, AMemberReturnedTwiceIsIdleOnce) {
    Transform* a = pool->Request();
    Transform* b = pool->Request();
    pool->Return(a);
    // a was already idle from the line before, so both of these returns are ignored.
    pool->Return(std::vector<Transform*>{a, a});
    EXPECT_EQ(pool->Available.size(), 1u);
    EXPECT_EQ(pool->Request(), a);
    // The only idle member has just been taken, so this request makes a new one.
    EXPECT_NE(pool->Request(), a);
    (void)b;
}

TEST_F(PoolSOTest, ASecondPrewarmWarnsAndMakesNothing) {
    pool->Prewarm(2);
    pool->Prewarm(5);
    // The second call leaves before its loop: the count stays 2 rather than growing to 7.
    EXPECT_EQ(pool->Available.size(), 2u);
    EXPECT_EQ(Logged().Texts(LogLevel::Warning), std::vector<std::string>{"Pool Units has already been prewarmed."});
}

TEST_F(PoolSOTest, OnlyAFactoryOfTheMatchingKindIsKept) {
    OtherFactory other;
    pool->Factory(&other);
    EXPECT_EQ(pool->Factory(), nullptr);
    // With nothing idle the request falls through to Create, which logs the error and answers
    // none.
    EXPECT_EQ(pool->Request(), nullptr);
    EXPECT_EQ(Logged().Texts(LogLevel::Error), std::vector<std::string>{"Pool Units has no factory"});
    pool->Factory(factory);
    EXPECT_EQ(pool->Factory(), factory);
}

TEST_F(PoolSOTest, TheRootBearsThePoolsNameUnderTheGivenParent) {
    auto holder = engine::SceneObject::Create("Holder");
    pool->SetParent(holder->GetTransform());
    ASSERT_NE(pool->Root(), nullptr);
    EXPECT_EQ(pool->Root()->Owner()->GetName(), "Units");
    EXPECT_EQ(pool->Root()->Parent(), holder->GetTransform());
    // Return does not ask whether the pool made the member, so this foreign transform becomes idle
    // and moves under the root.
    Transform* loose = engine::SceneObject::Create("Loose")->GetTransform();
    pool->Return(loose);
    EXPECT_EQ(loose->Parent(), pool->Root());
}

TEST_F(PoolSOTest, UnloadingThePoolForgetsItsMembersAndDestroysTheRoot) {
    pool->Prewarm(2);
    engine::Ref<engine::SceneObject> root = pool->Root()->Owner();
    auto keep = pool->SharedFromThis<TransformPoolSO>();  // to look at it after its unload
    // The unload empties the stack and resets the prewarm flag, while keep holds the C++ object so
    // both can still be read.
    engine::Object::DestroyNow(pool);
    Frame();
    EXPECT_FALSE(root);
    EXPECT_TRUE(keep->Available.empty());
    EXPECT_FALSE(keep->HasBeenPrewarmed());
}

TEST_F(PoolSOTest, MembersDestroyedWithTheirSceneArePassedOver) {
    pool->Prewarm(2);
    // Destroys the top member, so Request has to pop an empty Ref before it reaches the survivor.
    engine::Object::DestroyNow(pool->Available.back()->Owner());
    Transform* survivor = pool->Available.front().Get();
    EXPECT_EQ(pool->Request(), survivor);
}

TEST_F(PoolSOTest, AFactoryWithoutATemplateIsAnError) {
    factory->Template(nullptr);
    EXPECT_EQ(pool->Request(), nullptr);
    // The pool does have a factory, so the one error comes from the factory and not from the pool.
    EXPECT_EQ(Logged().Texts(LogLevel::Error), std::vector<std::string>{"TransformFactorySO UnitFactory has no template to copy"});
}

}  // namespace
