/*
 * Unloads a scene and compares an object that carries the component with a plain one made beside
 * it.
 */
#include "foundation/core/DontDestroyObject.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace {

class DontDestroyObjectTest : public engine::EngineTest {};

TEST_F(DontDestroyObjectTest, TheObjectOutlivesTheSceneItWasMadeIn) {
    engine::Scene* scene = engine::World::Get().CreateScene("Level");
    // Level has to be active before the objects are created, so that they belong to it.
    engine::World::Get().SetActiveScene(scene);
    auto kept = engine::SceneObject::Create("Kept");
    kept->AddComponent<DontDestroyObject>();
    auto other = engine::SceneObject::Create("Other");
    // Adding the component has already moved the object out of Level.
    EXPECT_EQ(kept->GetScene(), engine::World::Get().PersistentScene());
    engine::World::Get().UnloadScene(scene);
    Frame();
    EXPECT_TRUE(kept.Get());
    EXPECT_FALSE(other.Get());
}

}  // namespace
