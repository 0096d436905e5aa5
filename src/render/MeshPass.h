// MeshPass: draws the scene's MeshRenderers as lit, flat-shaded primitives.
// The five primitive meshes are uploaded once; each object is one draw of
// its primitive with its own model matrix and colour. See-through colours
// (alpha below one) go after the solid ones, blended.
//
//     MeshPass meshes;
//     meshes.Init(error);
//     meshes.Draw(list.meshes, projection * view);
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "render/Gl.h"
#include "render/SceneWalk.h"
#include "render/ShaderProgram.h"

namespace schoolday::render {

class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool Init(std::string& error);
    void Draw(const std::vector<MeshDraw>& meshes, const glm::mat4& viewProjection);
    int DrawCount() const { return draws_; }

private:
    struct Primitive {
        GLuint buffer = 0;
        GLsizei vertexCount = 0;
    };

    void DrawOne(const MeshDraw& mesh, const glm::mat4& viewProjection);
    void Bind(platform::PrimitiveMesh mesh);

    ShaderProgram program_, counting_;
    GLint mvpUniform_ = -1, normalUniform_ = -1, colorUniform_ = -1, countingMvpUniform_ = -1;
    int draws_ = 0;
    std::array<Primitive, 5> primitives_{};
    int bound_ = -1;
    std::vector<const MeshDraw*> order_;
};

}  // namespace schoolday::render
