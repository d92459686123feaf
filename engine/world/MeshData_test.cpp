/*
 * Tries the checks that tie indices and texture coordinates to the vertices, and the bounds, on
 * meshes of two or three vertices.
 */
#include "engine/world/MeshData.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MeshDataTest, IndicesMustBeWholeTrianglesOverExistingVertices) {
    MeshData m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m.SetSubMeshCount(1);
    EXPECT_THROW(m.SetIndices(0, {0, 1}), std::invalid_argument);
    // Three vertices allow indices 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(m.SetIndices(0, {0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(m.SetIndices(1, {0, 1, 2}), std::out_of_range);
    m.SetIndices(0, {0, 1, 2});
    // Fewer vertices would leave an index without one: refused, the mesh unchanged.
    EXPECT_THROW(m.SetVertices({{0, 0, 0}}), std::invalid_argument);
    EXPECT_EQ(m.Vertices().size(), 3u);
    EXPECT_EQ(m.IndexCount(), 3u);
}

TEST(MeshDataTest, TextureCoordinatesComeOnePerVertexOrNotAtAll) {
    MeshData m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_THROW(m.SetUvs({{0, 0}}), std::invalid_argument);
    m.SetUvs({{0, 0}, {1, 0}});
    // The vertex count goes from 2 to 3, so the two coordinates no longer match.
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_TRUE(m.Uvs().empty());
}

TEST(MeshDataTest, BoundsEncloseEveryVertex) {
    MeshData m;
    EXPECT_EQ(m.Bounds(), (BoundingBox{}));
    m.SetVertices({{-1, 2, 0}, {3, -2, 1}, {0, 0, 5}});
    // Each axis is taken by itself: x comes from the first vertex and y from the second, so this
    // corner is no vertex of the mesh.
    EXPECT_EQ(m.Bounds().Min(), (Vector3{-1, -2, 0}));
    EXPECT_EQ(m.Bounds().Max(), (Vector3{3, 2, 5}));
}

}  // namespace
}  // namespace engine
