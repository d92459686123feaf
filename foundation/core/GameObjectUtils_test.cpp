#include "foundation/core/GameObjectUtils.h"

#include <gtest/gtest.h>

#include "engine/loop/MonoBehaviour.h"
#include "engine/testkit/EngineTest.h"

namespace {

class Marker : public engine::MonoBehaviour {
    RINGLET_TYPE(Marker, engine::MonoBehaviour)
};
RINGLET_DEFINE_TYPE(Marker, "Tests.Marker") {}

class GameObjectUtilsTest : public engine::EngineTest {};

TEST_F(GameObjectUtilsTest, GivesTheComponentThereOrAddsOne) {
    auto go = engine::GameObject::Create("Holder");
    auto* added = GameObjectUtils::GetOrAddComponent<Marker>(go.Get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(GameObjectUtils::GetOrAddComponent<Marker>(go.Get()), added);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(GameObjectUtils::GetOrAddComponent<Marker>(nullptr), nullptr);
}

}  // namespace
