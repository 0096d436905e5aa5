// The primitive meshes every prop and figure part is drawn with.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "render/PrimitiveMeshes.h"

namespace schoolday::render {
namespace {

using platform::PrimitiveMesh;

// The shapes the looping tests go through; a mesh left out of this list is not covered by them.
constexpr PrimitiveMesh kAll[] = {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                  PrimitiveMesh::Capsule, PrimitiveMesh::Quad};

TEST(PrimitiveMeshes, FillTheUnitCubeCentredOnTheOrigin) {
    for (PrimitiveMesh mesh : kAll) {
        const auto vertices = BuildPrimitive(mesh);
        ASSERT_FALSE(vertices.empty()) << EnumName(mesh);
        // The bounds start inside out, so the first vertex replaces both.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const MeshVertex& v : vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        EXPECT_NEAR(low.x, -0.5f, 1e-4f) << EnumName(mesh);
        EXPECT_NEAR(high.x, 0.5f, 1e-4f) << EnumName(mesh);
        EXPECT_NEAR(low.y, -0.5f, 1e-4f) << EnumName(mesh);
        EXPECT_NEAR(high.y, 0.5f, 1e-4f) << EnumName(mesh);
        // The quad is flat at z = 0 and has no depth to measure. The wider tolerance in z lets a
        // round shape built from flat faces fall slightly short of the full half unit.
        if (mesh != PrimitiveMesh::Quad) {
            EXPECT_NEAR(low.z, -0.5f, 0.02f) << EnumName(mesh);
            EXPECT_NEAR(high.z, 0.5f, 0.02f) << EnumName(mesh);
        }
    }
}

TEST(PrimitiveMeshes, AreWholeTrianglesWoundCounterClockwiseAroundTheirUnitFaceNormal) {
    for (PrimitiveMesh mesh : kAll) {
        const auto vertices = BuildPrimitive(mesh);
        // An assertion rather than an expectation, because the loop below reads i + 1 and i + 2
        // and needs whole triangles.
        ASSERT_EQ(vertices.size() % 3, 0u) << EnumName(mesh);
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const glm::vec3 n = vertices[i].normal;
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << EnumName(mesh);
            // Flat shading: the three corners share the face's normal.
            EXPECT_EQ(vertices[i + 1].normal, n) << EnumName(mesh);
            EXPECT_EQ(vertices[i + 2].normal, n) << EnumName(mesh);
            // The cross product of two edges points to the side from which the corners run
            // counter-clockwise. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), so a positive dot
            // product means winding and normal agree. It also rules out triangles with no area.
            const glm::vec3 winding = glm::cross(vertices[i + 1].position - vertices[i].position,
                                                 vertices[i + 2].position - vertices[i].position);
            EXPECT_GT(glm::dot(winding, n), 0.0f) << EnumName(mesh) << " triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMeshes, ClosedShapesFaceOutwards) {
    for (PrimitiveMesh mesh : kAll) {
        if (mesh == PrimitiveMesh::Quad) continue;
        const auto vertices = BuildPrimitive(mesh);
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            // These shapes are convex around the origin, so the line from the origin to a face's
            // centre already points outwards, and the normal must lean the same way. The quad
            // passes through the origin and has no outside.
            const glm::vec3 centre = (vertices[i].position + vertices[i + 1].position + vertices[i + 2].position) / 3.0f;
            EXPECT_GT(glm::dot(vertices[i].normal, centre), 0.0f) << EnumName(mesh) << " triangle " << i / 3;
        }
    }
}

// A triangle has one normal and faces one way, so being visible from both sides takes separate
// triangles with normals towards +z and -z.
TEST(PrimitiveMeshes, TheQuadCanBeSeenFromBothSides) {
    bool front = false, back = false;
    for (const MeshVertex& v : BuildPrimitive(PrimitiveMesh::Quad)) {
        EXPECT_EQ(v.position.z, 0.0f);
        front |= v.normal.z > 0.5f;
        back |= v.normal.z < -0.5f;
    }
    EXPECT_TRUE(front);
    EXPECT_TRUE(back);
}

}  // namespace
}  // namespace schoolday::render
