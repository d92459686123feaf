/*
 * Builds a small hierarchy in which each piece but two has one reason to be left out, combines it
 * once, and checks both the record and the marks on the drawers.
 */
#include "engine/world/StaticBatching.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/MeshSource.h"

namespace engine {
namespace {

class StaticBatchingTest : public EngineTest {
protected:
    MeshDrawer* MakePiece(const std::string& name, Transform* parent, bool withMesh = true) {
        SceneObject* go = SceneObject::Create(name, parent).Get();
        auto* source = go->AddComponent<MeshSource>();
        // An empty mesh is enough, since batching asks only whether the source has a mesh, not
        // what is in it.
        if (withMesh) source->SetMesh(MeshData{});
        return go->AddComponent<MeshDrawer>();
    }
};

TEST_F(StaticBatchingTest, TheCallIsRecordedWithTheDrawersItTookIn) {
    SceneObject* root = SceneObject::Create("Room").Get();
    MeshDrawer* floor = MakePiece("Floor", root->GetTransform());
    // Below Floor and not directly below the root, so the search has to go deeper than one level.
    MeshDrawer* wall = MakePiece("Wall", floor->GetTransform());
    MeshDrawer* off = MakePiece("Off", root->GetTransform());
    off->SetEnabled(false);
    MeshDrawer* hidden = MakePiece("Hidden", root->GetTransform());
    hidden->Owner()->SetActive(false);
    MeshDrawer* empty = MakePiece("Empty", root->GetTransform(), false);
    // Has no parent, so it lies outside the root being combined.
    MakePiece("Elsewhere", nullptr);
    Frame();

    StaticBatching::Combine(root);
    ASSERT_EQ(StaticBatching::Records().size(), 1u);
    const auto& record = StaticBatching::Records().front();
    EXPECT_EQ(record.root.Get(), root);
    EXPECT_EQ(record.frame, Time::FrameCount());
    // Of the five pieces under the root, the disabled, the inactive and the meshless one drop out.
    ASSERT_EQ(record.drawers.size(), 2u);
    EXPECT_EQ(record.drawers[0].Get(), floor);
    EXPECT_EQ(record.drawers[1].Get(), wall);
    EXPECT_TRUE(floor->StaticallyBatched());
    EXPECT_FALSE(off->StaticallyBatched());
    EXPECT_FALSE(hidden->StaticallyBatched());
    EXPECT_FALSE(empty->StaticallyBatched());
    EXPECT_THROW(StaticBatching::Combine(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace engine
