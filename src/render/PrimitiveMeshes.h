// PrimitiveMeshes: the low-poly shapes every MeshRenderer is drawn with,
// made once as plain triangle lists with one normal per face (flat shading).
//
//     std::vector<MeshVertex> box = BuildPrimitive(platform::PrimitiveMesh::Box);
//     // draw with glDrawArrays(GL_TRIANGLES, 0, box.size())
//
// Every shape is centred on the origin and fills the unit cube
// [-0.5, 0.5]^3, so scaling by MeshRenderer::size gives its extent. Triangles
// wind counter-clockwise seen from outside. The Quad lies in the x-y plane
// and has a face on each side.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/MeshRenderer.h"

namespace schoolday::render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Coarse and tiny shapes have fewer sides, for parts too small to show them.
enum class PrimitiveDetail { Full, Coarse, Tiny };

std::vector<MeshVertex> BuildPrimitive(platform::PrimitiveMesh mesh, PrimitiveDetail detail = PrimitiveDetail::Full);

}  // namespace schoolday::render
