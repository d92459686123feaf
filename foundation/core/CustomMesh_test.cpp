/*
 * Checks the combining of several meshes into one target and the comparison of meshes and their
 * parts. The target has a position, turn and scale of its own, so vertices copied without
 * conversion into its axes would show. Each combining test builds its sources with Piece and Quad,
 * calls MeshCombine and reads the mesh and drawer left on the target; the comparison tests work on
 * plain mesh data.
 */
#include "foundation/core/CustomMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/MeshPieces.h"

namespace {

using engine::MeshData;
using engine::Vector2;
using engine::Vector3;
using MyLib::Utility::CustomMesh;
using meshpieces::Piece;
using meshpieces::Quad;

// The target stands at (10, 0, 0), turned a quarter about z, and scaled by 2.
class CustomMeshTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = engine::SceneObject::Create("Target").Get();
        target->GetTransform()->SetPosition({10, 0, 0});
        target->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
        target->GetTransform()->SetLocalScale({2, 2, 2});
    }
    // Needs a combine before it: the target starts without a mesh source, and this dereferences
    // one.
    const MeshData& Result() const { return *target->GetComponent<engine::MeshSource>()->GetMesh(); }

    meshpieces::Materials materials;
    engine::SceneObject* target = nullptr;
};

TEST_F(CustomMeshTest, SameNamedMaterialsShareOneSubMeshWithTheFirstMaterial) {
    auto* stoneA = materials.Make("Stone");
    auto* stoneB = materials.Make("Stone");
    auto* moss = materials.Make("Moss");
    auto* a = Piece("A", nullptr, {10, 0, 0}, Quad(), {stoneA});
    // Quad(2) has its two triangles in separate sub-meshes, matched to the materials by index: the
    // first is moss, the second stone.
    auto* b = Piece("B", nullptr, {10, 4, 0}, Quad(2), {moss, stoneB});
    int called = 0;
    engine::MeshDrawer* drawer = CustomMesh::MeshCombine(target, {a, b}, [&] { ++called; });

    ASSERT_EQ(drawer, target->GetComponent<engine::MeshDrawer>());
    EXPECT_EQ(called, 1);
    // Stone comes first because A brings it, then Moss from B. The stone of B is another object of
    // the same name, and the one from A stands for both.
    EXPECT_EQ(drawer->Materials(), (std::vector<engine::ui::Material*>{stoneA, moss}));
    const MeshData& m = Result();
    ASSERT_EQ(m.SubMeshCount(), 2);
    // Stone: A's quad, then B's second triangle over B's own copy of its vertices.
    EXPECT_EQ(m.GetIndices(0), (MeshData::Indices{0, 1, 2, 0, 2, 3, 4, 6, 7}));
    // Moss has a further copy of B's four vertices, at 8 to 11, so its triangle 0, 1, 2 becomes 8,
    // 9, 10. With A's four and B's four for stone that makes 12 vertices.
    EXPECT_EQ(m.GetIndices(1), (MeshData::Indices{8, 9, 10}));
    ASSERT_EQ(m.Vertices().size(), 12u);
    // In the target's own axes: A sits at its origin, B four units up the world, which is two
    // units along the target's -x (turned a quarter, scaled by two).
    EXPECT_EQ(m.Vertices()[2], (Vector3{0.5f, -0.5f, 0}));
    // B's first corner is at (10, 4, 0) in the world. Less the target's position it is (0, 4, 0),
    // turned back a quarter (4, 0, 0), and halved for the scale (2, 0, 0). The same steps take A's
    // third corner from (11, 1, 0) through (1, 1, 0) and (1, -1, 0) to (0.5, -0.5, 0).
    EXPECT_EQ(m.Vertices()[4], (Vector3{2, 0, 0}));
    for (Vector3 v : m.Vertices()) EXPECT_EQ(target->GetTransform()->ToWorldPoint(v).z, 0);
    // The target and the sources stay where and as they were.
    EXPECT_EQ(target->GetTransform()->Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(target->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
    // B still has both sub-meshes and A its drawer, so combining took nothing away from them.
    EXPECT_EQ(b->GetMesh()->SubMeshCount(), 2);
    EXPECT_TRUE(a->Owner()->GetComponent<engine::MeshDrawer>());
}

TEST_F(CustomMeshTest, ASourceWhoseSubMeshesAndMaterialsDoNotMatchIsLeftOut) {
    auto* stone = materials.Make("Stone");
    auto* good = Piece("Good", nullptr, {10, 0, 0}, Quad(), {stone});
    // Three ways not to match: two sub-meshes with one material, one sub-mesh with two materials,
    // and a material with no mesh at all.
    auto* tooFew = Piece("TooFew", nullptr, {}, Quad(2), {stone});
    auto* tooMany = Piece("TooMany", nullptr, {}, Quad(1), {stone, stone});
    auto* bare = Piece("Bare", nullptr, {}, Quad(), {stone});
    bare->ClearMesh();
    // The good piece stands between the others, so leaving one out must not end the pass over the
    // list.
    CustomMesh::MeshCombine(target, {tooFew, good, tooMany, bare});
    EXPECT_EQ(Result().Vertices().size(), 4u);
    EXPECT_EQ(Result().SubMeshCount(), 1);
}

TEST_F(CustomMeshTest, NoUsableSourceGivesAnEmptyMeshWithoutMaterials) {
    auto* unusable = Piece("TooFew", nullptr, {}, Quad(2), {materials.Make("Stone")});
    // The list itself is not empty, so the combine goes ahead and the target gets a mesh source
    // and a drawer, both with nothing in them.
    engine::MeshDrawer* drawer = CustomMesh::MeshCombine(target, {unusable});
    ASSERT_TRUE(drawer);
    EXPECT_TRUE(Result().Vertices().empty());
    EXPECT_EQ(Result().SubMeshCount(), 0);
    EXPECT_EQ(drawer->MaterialCount(), 0);
}

TEST_F(CustomMeshTest, AnEmptyListChangesNothingAndWarns) {
    auto* own = Piece("Own", nullptr, {}, Quad(), {materials.Make("Stone")});
    int called = 0;
    // This target has a mesh and a drawer already; the same drawer must come back, and the
    // callback runs all the same.
    EXPECT_EQ(CustomMesh::MeshCombine(own->Owner(), {}, [&] { ++called; }), own->Owner()->GetComponent<engine::MeshDrawer>());
    EXPECT_EQ(own->GetMesh()->Vertices().size(), 4u);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "CustomMesh.MeshCombine: there are no meshes to combine; Own is left as it is"));
    // A target without a drawer answers null, and no mesh source may be added to it.
    EXPECT_EQ(CustomMesh::MeshCombine(target, {}), nullptr);
    EXPECT_FALSE(target->GetComponent<engine::MeshSource>());
}

TEST_F(CustomMeshTest, ASourceGivenTwiceIsCombinedOnce) {
    auto* a = Piece("A", nullptr, {10, 0, 0}, Quad(), {materials.Make("Stone")});
    // Combined twice, the quad would give eight vertices instead of four.
    CustomMesh::MeshCombine(target, {a, a});
    EXPECT_EQ(Result().Vertices().size(), 4u);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "CustomMesh.MeshCombine: the mesh of A is given twice; it is combined once"));
}

TEST_F(CustomMeshTest, VerticesCompareWithinTheSmallDistance) {
    MeshData a = Quad();
    MeshData near = Quad();
    // Only the z of the first corner differs from Quad, here and in `far`, so that one vertex
    // decides each result.
    near.SetVertices({{0, 0, 0.000009f}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    MeshData far = Quad();
    far.SetVertices({{0, 0, 0.00002f}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    MeshData fewer;
    // The single vertex equals the first one of `a`, so only the count can tell the two apart.
    fewer.SetVertices({{0, 0, 0}});
    EXPECT_TRUE(CustomMesh::CompareVertices(a, near));
    EXPECT_FALSE(CustomMesh::CompareVertices(a, far));
    EXPECT_FALSE(CustomMesh::CompareVertices(a, fewer));
    // Near 3 a float moves in steps of about 0.00000024, fine enough for both offsets to keep
    // their side of the limit.
    EXPECT_TRUE(CustomMesh::CompareBounds({1, 2, 3}, {1, 2, 3.000009f}));
    EXPECT_FALSE(CustomMesh::CompareBounds({1, 2, 3}, {1, 2, 3.00002f}));
}

TEST_F(CustomMeshTest, TrianglesCompareByPositionAndUvsByContent) {
    using I = std::vector<std::uint32_t>;
    EXPECT_TRUE(CustomMesh::CompareTriangles({}, {}));
    EXPECT_TRUE(CustomMesh::CompareTriangles(I{0, 1, 2}, I{0, 1, 2}));
    // The same triangle wound the other way has the same indices at other positions, and so is not
    // equal.
    EXPECT_FALSE(CustomMesh::CompareTriangles(I{0, 1, 2}, I{0, 2, 1}));
    EXPECT_FALSE(CustomMesh::CompareTriangles(I{0, 1, 2}, I{0, 1}));
    using U = std::vector<Vector2>;
    EXPECT_TRUE(CustomMesh::CompareUV(U{{0, 0}, {1, 1}}, U{{1, 1}, {0, 0}}));
    EXPECT_TRUE(CustomMesh::CompareUV(U{{0, 0}, {0, 0}}, U{{0, 0}, {1, 1}}));  // repeats aside
    // The lengths agree, so it is (0.5, 1), missing from the second list, that decides. In the
    // pair below the lengths alone do, although (0, 0) is in both.
    EXPECT_FALSE(CustomMesh::CompareUV(U{{0, 0}, {0.5f, 1}}, U{{0, 0}, {1, 1}}));
    EXPECT_FALSE(CustomMesh::CompareUV(U{{0, 0}}, U{{0, 0}, {1, 1}}));
}

}  // namespace
