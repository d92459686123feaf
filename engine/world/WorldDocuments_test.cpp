/*
 * Loads one scene document holding a camera, a physics body, a collider, a sprite, a mesh source
 * and a mesh drawer, runs a frame, and reads each value back through the components' getters. A
 * field key that no longer matches its component shows up here as a wrong value or a log entry.
 */
#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Material.h"
#include "engine/world/ColliderBox.h"
#include "engine/world/MeshDrawer.h"
#include "engine/world/MeshSource.h"
#include "engine/world/PhysicsBody.h"
#include "engine/world/SpriteDrawer.h"
#include "engine/world/WorldCamera.h"

namespace engine {
namespace {

class WorldDocumentsTest : public EngineTest {};

// Scenes carry the world's components under their own keys.
TEST_F(WorldDocumentsTest, ASceneCarriesEveryWorldComponent) {
    // Named and added before the load, because the table's drawer refers to the material by the
    // name "Wood".
    auto wood = std::make_shared<ui::Material>();
    wood->SetName("Wood");
    World::Get().AddAsset(wood);
    Documents::LoadScene(nlohmann::json::parse(R"({"objects": [
        {"name": "Eye", "components": [{"type": "engine.WorldCamera",
          "fields": {"orthographic": false, "halfHeight": 3, "fieldOfView": 40, "nearPlane": 1, "farPlane": 50}}]},
        {"name": "Crate", "components": [
          {"type": "engine.PhysicsBody", "fields": {"kinematic": true, "velocity": [1, 2, 3]}},
          {"type": "engine.ColliderBox", "enabled": false, "fields": {"center": [0, 1, 0], "size": [2, 2, 2], "trigger": true}},
          {"type": "engine.SpriteDrawer", "fields": {"sortingLayerName": "Props", "sortingOrder": 4, "color": "#FF0000"}}]},
        {"name": "Table", "components": [
          {"type": "engine.MeshSource", "fields": {"mesh": {"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]],
            "uvs": [[0, 0], [0, 1], [1, 0]], "subMeshes": [[0, 1, 2]]}}},
          {"type": "engine.MeshDrawer", "fields": {"materials": [{"asset": "Wood"}]}}]}]})"),
                         *World::Get().ActiveScene(), "world");
    Frame();
    // Stricter than a check for errors: a message of any level fails the test.
    EXPECT_TRUE(Logged().Entries().empty());

    auto* camera = SceneObject::Find("Eye")->GetComponent<WorldCamera>();
    // Each camera value in the document differs from the class default (true, 5, 60, 0.3 and
    // 1000), so a field that was skipped cannot pass by chance.
    EXPECT_FALSE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->HalfHeight(), 3);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
    EXPECT_FLOAT_EQ(camera->NearPlane(), 1);
    EXPECT_FLOAT_EQ(camera->FarPlane(), 50);

    SceneObject* crate = SceneObject::Find("Crate");
    EXPECT_TRUE(crate->GetComponent<PhysicsBody>()->Kinematic());
    EXPECT_EQ(crate->GetComponent<PhysicsBody>()->Velocity(), (Vector3{1, 2, 3}));
    auto* box = crate->GetComponent<ColliderBox>();
    // `enabled` stands beside `fields` in the document, as it belongs to the component in general
    // and not to the collider's own keys.
    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(box->Trigger());
    EXPECT_EQ(box->Center(), (Vector3{0, 1, 0}));
    EXPECT_EQ(box->Size(), (Vector3{2, 2, 2}));
    auto* sprite = crate->GetComponent<SpriteDrawer>();
    EXPECT_EQ(sprite->SortingLayerName(), "Props");
    EXPECT_EQ(sprite->SortingOrder(), 4);
    EXPECT_EQ(sprite->GetColor(), Color::Red());

    SceneObject* table = SceneObject::Find("Table");
    const MeshData* mesh = table->GetComponent<MeshSource>()->GetMesh();
    // Asserted, not expected, because the lines below read through the pointer.
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Vertices().size(), 3u);
    EXPECT_EQ(mesh->Uvs().size(), 3u);
    // The mesh is written inline; its single sub-mesh is one triangle over the three vertices.
    EXPECT_EQ(mesh->GetIndices(0), (MeshData::Indices{0, 1, 2}));
    EXPECT_EQ(table->GetComponent<MeshDrawer>()->MaterialName(0), "Wood");
}

}  // namespace
}  // namespace engine
