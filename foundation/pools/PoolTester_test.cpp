/*
 * Runs both pool testers in a live scene and steps time by hand. The first test follows ten
 * effects from request to return; the second follows a pool made at run time while its root
 * changes parent.
 */
#include "foundation/pools/PoolTester.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/pools/LocalPoolTester.h"

namespace {

class PoolTesterTest : public engine::EngineTest {};

TEST_F(PoolTesterTest, TenEffectsPlayBurnOutAndGoBackToThePool) {
    engine::Documents::LoadAssets({{"f", nlohmann::json::parse(R"({"type": "ParticleFactorySO", "name": "Sparks"})")},
                                   {"p", nlohmann::json::parse(R"({"type": "ParticlePoolSO", "name": "SparkPool",
                                     "fields": {"_factory": {"asset": "Sparks"}}})")}});
    engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Tester", "components": [
        {"type": "PoolTester", "fields": {"_pool": {"asset": "SparkPool"}}}]}]})"),
                                 *engine::World::Get().ActiveScene(), "tester");
    auto* pool = dynamic_cast<ParticlePoolSO*>(engine::World::Get().FindAsset("SparkPool"));
    // The effects are looked for only after a frame, which gives the tester's Start its turn.
    Frame();
    auto systems = engine::FindAll<engine::ParticleSystem>();
    ASSERT_EQ(systems.size(), 10u);
    for (auto* s : systems) {
        EXPECT_TRUE(s->IsPlaying());
        EXPECT_LE(s->GetTransform()->Position().Magnitude(), 5.0f);
    }
    Run(5.5f);  // emission over, particles still alive
    EXPECT_TRUE(pool->Available.empty());
    // At 10.5 seconds in all, every system must be back; at 5.5 none was.
    Run(5.0f);  // the last particles died
    EXPECT_EQ(pool->Available.size(), 10u);
}

TEST_F(PoolTesterTest, TheLocalTesterMakesItsPoolAndMovesItsRootAway2SecondsAndBack) {
    auto go = engine::SceneObject::Create("Local");
    auto* tester = go->AddComponent<LocalPoolTester>();
    Frame();
    ParticlePoolSO* pool = tester->Pool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetName(), "Local");
    EXPECT_EQ(pool->Root()->Parent(), go->GetTransform());
    EXPECT_EQ(pool->Available.size(), 3u);  // five made, two out
    // The root is loose after 2 seconds and under the tester again after 4, so each check falls at
    // the end of one 2 second step.
    Run(2.0f);
    EXPECT_EQ(pool->Root()->Parent(), nullptr);
    Run(2.0f);
    EXPECT_EQ(pool->Root()->Parent(), go->GetTransform());
}

}  // namespace
