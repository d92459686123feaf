#include "foundation/core/MaterialSafeMeshCombine.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/MeshPieces.h"

namespace {

using engine::MeshSource;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using MyLib::Utility::MaterialSafeMeshCombine;
using meshpieces::Piece;
using meshpieces::Quad;

// Root (with a quad of its own) holds A, which holds a plain child Lamp and the source A1;
// B, which is ignored; C, inactive; and D, whose sub-meshes do not match its materials.
class MaterialSafeMeshCombineTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* stone = materials.Make("Stone");
        root = Piece("Root", nullptr, {0, 0, 0}, Quad(), {stone})->Owner();
        Transform* r = root->GetTransform();
        a = Piece("A", r, {1, 0, 0}, Quad(), {stone})->Owner();
        lamp = SceneObject::Create("Lamp", a->GetTransform()).Get();
        lamp->GetTransform()->SetPosition({1, 5, 0});
        a1 = Piece("A1", a->GetTransform(), {2, 0, 0}, Quad(), {stone})->Owner();
        b = Piece("B", r, {3, 0, 0}, Quad(), {stone})->Owner();
        c = Piece("C", r, {4, 0, 0}, Quad(), {stone})->Owner();
        c->SetActive(false);
        d = Piece("D", r, {5, 0, 0}, Quad(2), {stone})->Owner();
    }
    using Transform = engine::Transform;

    meshpieces::Materials materials;
    SceneObject* root = nullptr;
    SceneObject *a = nullptr, *lamp = nullptr, *a1 = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(MaterialSafeMeshCombineTest, ItCombinesTheActiveSourcesOutsideTheIgnoredBranchesIntoTheRootsOwnMesh) {
    MeshSource* result = MaterialSafeMeshCombine::MeshCombine(root, false, true, {b});
    ASSERT_EQ(result, root->GetComponent<MeshSource>());
    // Root, A and A1, four vertices each; B is ignored, C inactive, D does not match.
    const auto& vertices = result->GetMesh()->Vertices();
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0], (Vector3{0, 0, 0}));
    EXPECT_EQ(vertices[4], (Vector3{1, 0, 0}));
    EXPECT_EQ(vertices[8], (Vector3{2, 0, 0}));
    EXPECT_EQ(result->GetMesh()->SubMeshCount(), 1);
    // In the editor nothing is removed.
    Frame();
    for (SceneObject* o : {a, a1, b, d}) EXPECT_TRUE(o->GetComponent<MeshSource>()) << o->GetName();
}

TEST_F(MaterialSafeMeshCombineTest, DestroyingObjectsKeepsTheirOtherChildrenWhereTheyStand) {
    Ref<SceneObject> refA = a, refA1 = a1, refB = b, refD = d;
    MaterialSafeMeshCombine::MeshCombine(root, true, false, {b});
    EXPECT_TRUE(refA.Get());  // removed at the end of the frame
    Frame();
    EXPECT_FALSE(refA.Get());
    EXPECT_FALSE(refA1.Get());
    EXPECT_EQ(lamp->GetTransform()->Parent(), root->GetTransform());
    EXPECT_EQ(lamp->GetTransform()->Position(), (Vector3{1, 5, 0}));
    // The ignored branch and the source that was left out stay, the root keeps its components.
    EXPECT_TRUE(refB.Get());
    ASSERT_TRUE(refD.Get());
    EXPECT_TRUE(d->GetComponent<MeshSource>());
    EXPECT_TRUE(root->GetComponent<MeshSource>());
    EXPECT_TRUE(root->GetComponent<engine::MeshDrawer>());
}

TEST_F(MaterialSafeMeshCombineTest, WithoutDestroyingObjectsOnlyTheCombinedSourcesLoseTheirMeshParts) {
    MaterialSafeMeshCombine::MeshCombine(root, false, false, {b});
    Frame();
    for (SceneObject* o : {a, a1}) {
        EXPECT_FALSE(o->GetComponent<MeshSource>()) << o->GetName();
        EXPECT_FALSE(o->GetComponent<engine::MeshDrawer>()) << o->GetName();
    }
    for (SceneObject* o : {b, d, root}) EXPECT_TRUE(o->GetComponent<MeshSource>()) << o->GetName();
    EXPECT_EQ(lamp->GetTransform()->Parent(), a->GetTransform());
}

TEST_F(MaterialSafeMeshCombineTest, AnObjectWithNoSourceUnderItIsLeftAlone) {
    SceneObject* empty = SceneObject::Create("Empty").Get();
    EXPECT_EQ(MaterialSafeMeshCombine::MeshCombine(empty, true), nullptr);
    EXPECT_FALSE(empty->GetComponent<engine::MeshDrawer>());
    EXPECT_TRUE(Logged().ContainsSubstring(engine::LogLevel::Warning, "there are no meshes to combine"));
}

}  // namespace
