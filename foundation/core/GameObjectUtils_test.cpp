/*
 * Calls the get-or-add helper with the component missing, with it present and with no object.
 */
#include "foundation/core/GameObjectUtils.h"

#include <gtest/gtest.h>

#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace {

class Marker : public engine::Script {
    RINGLET_TYPE(Marker, engine::Script)
};
// An empty script type, registered for these tests so that it can be added as a component.
RINGLET_DEFINE_TYPE(Marker, "Tests.Marker") {}

class GameObjectUtilsTest : public engine::EngineTest {};

TEST_F(GameObjectUtilsTest, GivesTheComponentThereOrAddsOne) {
    auto go = engine::SceneObject::Create("Holder");
    auto* added = GameObjectUtils::GetOrAddComponent<Marker>(go.Get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(GameObjectUtils::GetOrAddComponent<Marker>(go.Get()), added);
    // Had the second call added another Marker, there would be two here.
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(GameObjectUtils::GetOrAddComponent<Marker>(nullptr), nullptr);
}

}  // namespace
