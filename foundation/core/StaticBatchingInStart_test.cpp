/*
 * Checks when the batching happens, on which object and how often, by reading the engine's records
 * of combined roots.
 */
#include "foundation/core/StaticBatchingInStart.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/StaticBatching.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class StaticBatchingInStartTest : public engine::EngineTest {};

TEST_F(StaticBatchingInStartTest, BatchesItsOwnObjectOnceItsDelayOfRealTimeHasPassed) {
    scenedoc::Load(json::array({{{"name", "Walls"},
                                 {"components", json::array({{{"type", "StaticBatchingInStart"},
                                                              {"fields", {{"_delayStart", 1.0}}}}})}}}));
    // With game time stopped, a wait in game time would never end, so the record below proves that
    // the delay runs on real time.
    engine::Time::SetScale(0);  // real time goes on
    Run(0.9);
    EXPECT_TRUE(engine::StaticBatching::Records().empty());
    // 1.1 s in total, just past the delay of 1.0.
    Run(0.2);
    ASSERT_EQ(engine::StaticBatching::Records().size(), 1u);
    EXPECT_EQ(engine::StaticBatching::Records()[0].root.Get(), engine::FindFirst<StaticBatchingInStart>()->Owner());
    Run(2.0);
    EXPECT_EQ(engine::StaticBatching::Records().size(), 1u);
}

}  // namespace
