// MeshPass: draws the scene's MeshRenderers as flat-shaded, gently toon-lit
// primitives, batched: every solid mesh of the frame is lit and placed in the
// world on the CPU, its faces turned away from the eye and meshes outside the
// view left out, and goes out in one draw, nearest first so the depth test
// throws away what lies behind; the see-through ones (soft shadows, glass)
// follow in a second, blended draw, farthest first. The fragment shader only
// passes the vertex colour on.
//
//     MeshPass meshes;
//     meshes.Init(error);
//     meshes.Draw(list.meshes, projection * view, cameraPosition, mirrored);
//
// `mirroredView` says the view turns the world's handedness round (ours
// does: the camera looks along +z, eye space along -z), which turns every
// triangle's winding round on screen too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "render/Gl.h"
#include "render/PrimitiveMeshes.h"
#include "render/SceneWalk.h"
#include "render/CountingProgram.h"
#include "render/ShaderProgram.h"

namespace schoolday::render {

class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool Init(std::string& error);
    void Draw(const std::vector<MeshDraw>& meshes, const glm::mat4& viewProjection, glm::vec3 eye, bool mirroredView);
    int DrawCount() const { return draws_; }
    // Vertices sent in the last Draw, for the benchmarks.
    std::size_t VertexCount() const { return solid_.size() + seeThrough_.size(); }

    struct Vertex {
        glm::vec3 position;
        std::array<std::uint8_t, 4> color;
    };

private:
    struct Ordered {
        const MeshDraw* mesh;
        float distance;
        // Its longest axis in the world, which picks the shape's detail.
        float extent;
    };

    void Append(const Ordered& ordered, glm::vec3 eye, std::vector<Vertex>& out) const;
    void Submit(const std::vector<Vertex>& vertices);

    ShaderProgram program_;
    CountingProgram counting_;
    GLint viewProjectionUniform_ = -1;
    GLuint buffer_ = 0;
    std::size_t bufferBytes_ = 0;
    // Each primitive in full, and coarser ones for small and tiny parts.
    std::array<std::vector<MeshVertex>, 5> shapes_, smallShapes_, tinyShapes_;
    std::vector<Ordered> solidOrder_, seeThroughOrder_;
    std::vector<Vertex> solid_, seeThrough_;
    int draws_ = 0;
};

}  // namespace schoolday::render
