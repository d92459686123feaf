/*
 * Checks the template pools from both entrances: PoolHelper called directly with a template, and
 * PoolInstaller, which fills pools from assets and looks them up by type. Each test starts with a
 * fresh template and a parent object from SetUp. The Bullet part counts its callbacks, which shows
 * how often a copy was really handed out or put away.
 */
#include "foundation/pools/PoolHelper.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/pools/IPoolable.h"
#include "foundation/pools/PoolInstaller.h"

namespace {

using MyLib::Pools::PoolHelper;

// A poolable part that counts what it was told.
class Bullet : public MyLib::Pools::PoolObject, public MyLib::Pools::IPoolable {
    RINGLET_TYPE(Bullet, MyLib::Pools::PoolObject)
public:
    void OnReuse() override { ++reused; }
    void OnRelease() override { ++released; }
    int reused = 0;
    int released = 0;
};
// The registered name is the one the JSON documents below give as the component's type.
RINGLET_DEFINE_TYPE(Bullet, "Tests.Bullet") {}

class PoolHelperTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scale of 2 differs from the usual 1, so a restored scale can be told from a default
        // one.
        templateObject = engine::Documents::LoadTemplate(
            nlohmann::json::parse(R"({"objects": [{"name": "Bullet", "transform": {"localScale": [2, 2, 2]},
                "components": [{"type": "Tests.Bullet"}]}]})"),
            "Bullet");
        parent = engine::SceneObject::Create("Installer").Get();
    }
    engine::SceneObject* templateObject = nullptr;
    engine::SceneObject* parent = nullptr;
};

TEST_F(PoolHelperTest, PopulateMakesIdleCopiesUnderAHolderNamedAfterTheTemplate) {
    PoolHelper::Populate(templateObject, parent->GetTransform(), 3);
    EXPECT_EQ(PoolHelper::IdleCount(templateObject), 3);
    // Populate hangs the copies under a holder of its own, not directly under the given parent.
    engine::Transform* holder = parent->GetTransform()->Find("Bullet pool");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 3);
    EXPECT_FALSE(holder->GetChild(0)->Owner()->IsActiveSelf());
}

TEST_F(PoolHelperTest, ReuseHandsOutIdleCopiesAndReleasePutsThemBack) {
    PoolHelper::Populate(templateObject, parent->GetTransform(), 1);
    engine::SceneObject* a = PoolHelper::Reuse(templateObject);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_EQ(a->GetComponent<Bullet>()->reused, 1);
    // The template argument picks the overload that answers a component; the position and rotation
    // are forwarded to the plain Reuse.
    auto* b = PoolHelper::Reuse<Bullet>(templateObject, engine::Vector3{1, 2, 3}, engine::Quaternion());  // the pool is empty: a new copy
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->Owner(), a);
    EXPECT_EQ(b->GetTransform()->Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(PoolHelper::IdleCount(templateObject), 0);

    // Spoils the scale so that the check for 2 after Release proves it was taken from the
    // template.
    a->GetTransform()->SetLocalScale({5, 5, 5});
    PoolHelper::Release(a);
    PoolHelper::Release(a);  // already idle: nothing more
    EXPECT_FALSE(a->IsActiveSelf());
    // Still 1 after two releases, because the second returns before the callbacks are run.
    EXPECT_EQ(a->GetComponent<Bullet>()->released, 1);
    EXPECT_EQ(a->GetTransform()->LocalScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(a->GetTransform()->Parent()->Owner()->GetName(), "Bullet pool");
    EXPECT_EQ(PoolHelper::IdleCount(templateObject), 1);
    // The released copy is the only idle one, so it must be the one handed out; b is still in use.
    EXPECT_EQ(PoolHelper::Reuse(templateObject), a);
}

TEST_F(PoolHelperTest, ReleasingAnObjectOfNoPoolDestroysIt) {
    auto stray = engine::SceneObject::Create("Stray");
    PoolHelper::Release(stray.Get());
    // The destruction is checked only after a frame has passed, not straight after Release.
    Frame();
    EXPECT_FALSE(stray);
}

TEST_F(PoolHelperTest, ClearDestroysTheIdleCopiesAndTheOnesInUseWhenAsked) {
    PoolHelper::Populate(templateObject, parent->GetTransform(), 2);
    engine::Ref<engine::SceneObject> used = PoolHelper::Reuse(templateObject);
    PoolHelper::Clear(templateObject);
    Frame();
    // Clear without destroyActive spares the copy in use, but its pool record is gone, so IsPooled
    // no longer finds it.
    EXPECT_TRUE(used);
    EXPECT_FALSE(PoolHelper::IsPooled(used.Get()));
    // Clear erased the first pool, so this call starts a new record with a single copy.
    PoolHelper::Populate(templateObject, parent->GetTransform(), 1);
    used = PoolHelper::Reuse(templateObject);
    PoolHelper::Clear(templateObject, true);
    Frame();
    EXPECT_FALSE(used);
}

TEST_F(PoolHelperTest, TheInstallerFillsItsPoolsAndFindsThemByTheTemplatesType) {
    engine::PackedResources::Add("Bullet", nlohmann::json::parse(R"({"objects": [{"name": "Bullet",
        "components": [{"type": "Tests.Bullet"}]}]})"));
    engine::Documents::LoadAssets({{"p", nlohmann::json::parse(R"({"type": "MyLib.Pools.PoolSO", "name": "BulletPool",
        "fields": {"PoolObject": {"template": "Bullet"}}})")}});
    engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Pools", "components": [
        {"type": "MyLib.Pools.PoolInstaller", "fields": {"_pools": [{"PoolSO": {"asset": "BulletPool"}, "_startCount": 4}]}}]}]})"),
                                 *engine::World::Get().ActiveScene(), "pools");
    auto* asset = dynamic_cast<MyLib::Pools::PoolSO*>(engine::World::Get().FindAsset("BulletPool"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->PoolType(), &Bullet::StaticType());
    // The four idle copies come from _startCount, made while the scene was loaded.
    EXPECT_EQ(PoolHelper::IdleCount(asset->PoolObject->Owner()), 4);

    Bullet* bullet = MyLib::Pools::PoolInstaller::Request<Bullet>(Bullet::StaticType());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->reused, 1);
    MyLib::Pools::PoolInstaller::ReturnPool(bullet->Owner());
    // The request took the count from 4 to 3 and the return brings it back to 4.
    EXPECT_EQ(PoolHelper::IdleCount(asset->PoolObject->Owner()), 4);
    // The lookup needs the exact type: PoolObject is the base of Bullet, yet it finds no pool and
    // leaves one warning.
    EXPECT_EQ(MyLib::Pools::PoolInstaller::Request<Bullet>(MyLib::Pools::PoolObject::StaticType()), nullptr);
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"PoolInstaller: no pool of MyLib.Pools.PoolObject"});
    asset->RenameSO();
    EXPECT_EQ(asset->GetName(), "Tests.Bullet");
    // The packed resources are static, so the entry is removed before other tests run.
    engine::PackedResources::Clear();
}

}  // namespace
