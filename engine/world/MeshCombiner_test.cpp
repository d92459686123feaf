/*
 * Combines small hand-made meshes and compares the exact indices, vertices and bounds that come
 * out. The expected indices follow from one rule: each part's indices are raised by the number of
 * vertices that the parts before it brought.
 */
#include "engine/world/MeshCombiner.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Material.h"
#include "engine/world/MeshDrawer.h"
#include "engine/world/MeshSource.h"

namespace engine {
namespace {

// A unit quad in the plane z = 0 of two triangles, with texture coordinates when asked.
MeshData Quad(bool withUvs = true) {
    MeshData m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    if (withUvs) m.SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Vertices and sub-mesh count both come before SetIndices, which refuses a missing sub-mesh or
    // an index without a vertex.
    m.SetSubMeshCount(1);
    m.SetIndices(0, {0, 1, 2, 0, 2, 3});
    return m;
}

// One triangle in sub-mesh 0 and one in sub-mesh 1.
MeshData TwoPartTriangle() {
    MeshData m;
    m.SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}});
    m.SetSubMeshCount(2);
    m.SetIndices(0, {0, 1, 2});
    // The same corners in reverse order, so that results show which of the two sub-meshes was
    // taken.
    m.SetIndices(1, {2, 1, 0});
    return m;
}

class MeshCombinerTest : public EngineTest {};

TEST_F(MeshCombinerTest, WithoutMergingEachPartIsASubMeshOverItsOwnVertices) {
    MeshData quad = Quad();
    MeshData tri = TwoPartTriangle();
    MeshData out = MeshCombiner::Combine({{&quad, 0}, {&tri, 1}}, false, false);
    ASSERT_EQ(out.SubMeshCount(), 2);
    // 4 from the quad and all 3 of the triangle's mesh, although only one of its sub-meshes is
    // used.
    EXPECT_EQ(out.Vertices().size(), 7u);
    EXPECT_EQ(out.GetIndices(0), (MeshData::Indices{0, 1, 2, 0, 2, 3}));
    // Sub-mesh 1 of the triangle, {2, 1, 0}, raised by the quad's 4 vertices.
    EXPECT_EQ(out.GetIndices(1), (MeshData::Indices{6, 5, 4}));
    // The triangle has no texture coordinates: its vertices get zeros, the quad keeps its own.
    ASSERT_EQ(out.Uvs().size(), 7u);
    EXPECT_EQ(out.Uvs()[2], (Vector2{1, 1}));
    EXPECT_EQ(out.Uvs()[5], (Vector2{0, 0}));
}

TEST_F(MeshCombinerTest, MergingPutsEveryTriangleInOneSubMesh) {
    MeshData quad = Quad();
    MeshData tri = TwoPartTriangle();
    MeshData out = MeshCombiner::Combine({{&tri, 0}, {&quad, 0}, {&tri, 1}}, true, false);
    ASSERT_EQ(out.SubMeshCount(), 1);
    // The parts start at vertices 0, 3 and 7. The triangle's mesh is named twice and its vertices
    // are copied twice, so the last part's {2, 1, 0} becomes {9, 8, 7} and does not share the
    // first part's vertices.
    EXPECT_EQ(out.GetIndices(0), (MeshData::Indices{0, 1, 2, 3, 4, 5, 3, 5, 6, 9, 8, 7}));
}

TEST_F(MeshCombinerTest, PlacementsMoveTheVerticesOnlyWhenApplied) {
    MeshData quad = Quad();
    Matrix4 placement = Matrix4::TRS({10, 0, 0}, Quaternion::Identity(), {2, 3, 1});
    MeshData placed = MeshCombiner::Combine({{&quad, 0, placement}}, false, true);
    // Corner {1, 1, 0} is scaled to {2, 3, 0} first and then moved by 10 along x.
    EXPECT_EQ(placed.Vertices()[2], (Vector3{12, 3, 0}));
    // The box is given as centre and size: x runs from 10 to 12 and y from 0 to 3.
    EXPECT_EQ(placed.Bounds(), (BoundingBox{{11, 1.5f, 0}, {2, 3, 0}}));
    MeshData kept = MeshCombiner::Combine({{&quad, 0, placement}}, false, false);
    EXPECT_EQ(kept.Vertices()[2], (Vector3{1, 1, 0}));
    EXPECT_EQ(kept.Bounds(), (BoundingBox{{0.5f, 0.5f, 0}, {1, 1, 0}}));
}

// Parts from two drawers whose materials are different assets of one name, merged as one
// material's sub-mesh, keep both triangles in one sub-mesh, each over its own vertices.
TEST_F(MeshCombinerTest, TwoSameNamedMaterialsShareOneMergedSubMesh) {
    auto first = std::make_shared<ui::Material>();
    first->SetName("Wood");
    auto second = std::make_shared<ui::Material>();
    second->SetName("Wood");
    MeshData quad = Quad();
    MeshData tri = TwoPartTriangle();
    auto* a = SceneObject::Create("Table").Get()->AddComponent<MeshDrawer>();
    a->SetMaterials({first.get()});
    auto* b = SceneObject::Create("Chair").Get()->AddComponent<MeshDrawer>();
    b->SetMaterials({second.get()});
    // The setup has to hold two different materials with equal names. Combine itself sees no
    // materials; grouping parts by material name is up to its caller.
    ASSERT_NE(a->Materials()[0], b->Materials()[0]);
    ASSERT_EQ(a->MaterialName(0), b->MaterialName(0));

    MeshData out = MeshCombiner::Combine({{&quad, 0, Matrix4::TRS({0, 5, 0}, Quaternion::Identity(), {1, 1, 1})},
                                          {&tri, 0, Matrix4::Identity()}},
                                         true, true);
    ASSERT_EQ(out.SubMeshCount(), 1);
    // The triangle's {0, 1, 2} follows the quad's 4 vertices and becomes {4, 5, 6}.
    EXPECT_EQ(out.GetIndices(0), (MeshData::Indices{0, 1, 2, 0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(out.Vertices()[1], (Vector3{0, 6, 0}));
    // The raised quad spans y 5 to 6 and the triangle reaches 2 along x and y, so together they
    // fill 0 to 2 by 0 to 6.
    EXPECT_EQ(out.Bounds(), BoundingBox::FromMinMax({0, 0, 0}, {2, 6, 0}));
}

TEST_F(MeshCombinerTest, IndicesReachPastSixteenBits) {
    MeshData big;
    // More than the 65536 vertices that 16-bit indices can tell apart.
    big.SetVertices(std::vector<Vector3>(70000));
    big.SetSubMeshCount(1);
    big.SetIndices(0, {0, 1, 69999});
    MeshData out = MeshCombiner::Combine({{&big, 0}, {&big, 0}}, true, false);
    EXPECT_EQ(out.Vertices().size(), 140000u);
    // The second copy starts at 70000, and 70000 + 69999 = 139999.
    EXPECT_EQ(out.GetIndices(0).back(), 139999u);
}

TEST_F(MeshCombinerTest, NoPartsGiveAnEmptyMeshAndBadPartsAreRefused) {
    // Even when merging, the single sub-mesh is opened by the first part, so no parts means 0 and
    // not 1.
    EXPECT_EQ(MeshCombiner::Combine({}, true, true).SubMeshCount(), 0);
    EXPECT_EQ(MeshCombiner::Combine({}, false, false).Vertices().size(), 0u);
    MeshData quad = Quad();
    EXPECT_THROW(MeshCombiner::Combine({{nullptr, 0}}, false, false), std::invalid_argument);
    // The quad has one sub-mesh, so 1 is the first number past the end.
    EXPECT_THROW(MeshCombiner::Combine({{&quad, 1}}, false, false), std::invalid_argument);
    EXPECT_THROW(MeshCombiner::Combine({{&quad, -1}}, false, false), std::invalid_argument);
}

}  // namespace
}  // namespace engine
