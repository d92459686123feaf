/*
 * Loads a template, a factory, a pool and a controller from JSON and checks that starting the
 * controller fills the pool. This covers the links between the assets as well as the prewarming
 * itself.
 */
#include "foundation/pools/PoolController.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

class PoolControllerTest : public engine::EngineTest {
protected:
    void TearDown() override {
        // Resources are added through a static call, so they are cleared here rather than left for
        // the next test.
        engine::PackedResources::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(PoolControllerTest, StartPrewarmsAHundredUnitsUnderTheController) {
    engine::PackedResources::Add("Unit", nlohmann::json::parse(R"({"objects": [{"name": "Unit"}]})"));
    // The links go by name: the pool finds "UnitFactory", which copies the template "Unit" added
    // above.
    engine::Documents::LoadAssets({{"f", nlohmann::json::parse(R"({"type": "TransformFactorySO", "name": "UnitFactory",
                                     "fields": {"_template": {"template": "Unit"}}})")},
                                   {"p", nlohmann::json::parse(R"({"type": "TransformPoolSO", "name": "UnitPool",
                                     "fields": {"_factory": {"asset": "UnitFactory"}}})")}});
    engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Pools", "components": [
        {"type": "PoolController", "fields": {"_poolUnit": {"asset": "UnitPool"}}}]}]})"),
                                 *engine::World::Get().ActiveScene(), "pools");
    // The controller's Start() has to run before the pool can be inspected.
    Frame();
    PoolController* controller = PoolController::I();
    ASSERT_NE(controller, nullptr);
    TransformPoolSO* pool = controller->PoolUnit();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Available.size(), 100u);
    EXPECT_EQ(pool->Root()->Parent(), controller->GetTransform());
    EXPECT_EQ(Logged().Count(engine::LogLevel::Error), 0);
}

}  // namespace
