#include "render/MeshPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "render/FragmentCount.h"
#include "render/PrimitiveMeshes.h"
#include "render/Shaders.h"

namespace schoolday::render {

namespace {
constexpr platform::PrimitiveMesh kPrimitives[] = {platform::PrimitiveMesh::Box, platform::PrimitiveMesh::Sphere,
                                                  platform::PrimitiveMesh::Cylinder, platform::PrimitiveMesh::Capsule,
                                                  platform::PrimitiveMesh::Quad};

// A warm sun from above, in front and a little to the side, and a sky that
// keeps shadowed faces friendly rather than dark.
const glm::vec3 kToLight = glm::normalize(glm::vec3(0.35f, 0.85f, 0.4f));
constexpr glm::vec3 kLightColor{0.55f, 0.52f, 0.47f};
constexpr glm::vec3 kSkyAmbient{0.62f, 0.64f, 0.70f};
constexpr glm::vec3 kGroundAmbient{0.42f, 0.40f, 0.38f};
}  // namespace

MeshPass::~MeshPass() {
    for (Primitive& p : primitives_)
        if (p.buffer) glDeleteBuffers(1, &p.buffer);
}

bool MeshPass::Init(std::string& error) {
    if (!program_.Build(kLitVertexShader, kLitFragmentShader, {"aPosition", "aNormal"}, error)) return false;
    if (!counting_.Build(kLitVertexShader, FragmentCount::kCountingFragmentShader, {"aPosition", "aNormal"}, error))
        return false;
    countingMvpUniform_ = counting_.Uniform("uModelViewProjection");
    mvpUniform_ = program_.Uniform("uModelViewProjection");
    normalUniform_ = program_.Uniform("uNormalMatrix");
    colorUniform_ = program_.Uniform("uColor");
    program_.Use();
    glUniform3fv(program_.Uniform("uToLight"), 1, glm::value_ptr(kToLight));
    glUniform3fv(program_.Uniform("uLightColor"), 1, glm::value_ptr(kLightColor));
    glUniform3fv(program_.Uniform("uSkyAmbient"), 1, glm::value_ptr(kSkyAmbient));
    glUniform3fv(program_.Uniform("uGroundAmbient"), 1, glm::value_ptr(kGroundAmbient));
    for (platform::PrimitiveMesh mesh : kPrimitives) {
        const std::vector<MeshVertex> vertices = BuildPrimitive(mesh);
        Primitive& p = primitives_[static_cast<std::size_t>(mesh)];
        glGenBuffers(1, &p.buffer);
        glBindBuffer(GL_ARRAY_BUFFER, p.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        p.vertexCount = static_cast<GLsizei>(vertices.size());
    }
    return true;
}

void MeshPass::Bind(platform::PrimitiveMesh mesh) {
    const int index = static_cast<int>(mesh);
    if (bound_ == index) return;
    bound_ = index;
    glBindBuffer(GL_ARRAY_BUFFER, primitives_[static_cast<std::size_t>(index)].buffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
}

void MeshPass::DrawOne(const MeshDraw& mesh, const glm::mat4& viewProjection) {
    Bind(mesh.mesh);
    // A mirroring scale turns the winding round; keep the outside facing out.
    glFrontFace(glm::determinant(glm::mat3(mesh.model)) < 0.0f ? GL_CW : GL_CCW);
    const glm::mat4 mvp = viewProjection * mesh.model;
    // The inverse transpose keeps normals square to their faces under uneven scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(mesh.model)));
    if (FragmentCount::Counting()) {
        glUniformMatrix4fv(countingMvpUniform_, 1, GL_FALSE, glm::value_ptr(mvp));
        FragmentCount::BeforeDraw();
    } else {
        glUniformMatrix4fv(mvpUniform_, 1, GL_FALSE, glm::value_ptr(mvp));
        glUniformMatrix3fv(normalUniform_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(colorUniform_, 1, glm::value_ptr(mesh.color));
    }
    ++draws_;
    glDrawArrays(GL_TRIANGLES, 0, primitives_[static_cast<std::size_t>(mesh.mesh)].vertexCount);
}

void MeshPass::Draw(const std::vector<MeshDraw>& meshes, const glm::mat4& viewProjection) {
    order_.clear();
    for (const MeshDraw& m : meshes)
        if (m.color.a > 0.0f && glm::determinant(glm::mat3(m.model)) != 0.0f) order_.push_back(&m);
    // Solid first, grouped by primitive; then the see-through ones.
    std::stable_sort(order_.begin(), order_.end(), [](const MeshDraw* a, const MeshDraw* b) {
        const bool aSolid = a->color.a >= 1.0f, bSolid = b->color.a >= 1.0f;
        if (aSolid != bSolid) return aSolid;
        return aSolid && a->mesh < b->mesh;
    });
    draws_ = 0;
    (FragmentCount::Counting() ? counting_ : program_).Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    bound_ = -1;
    bool blending = false;
    for (const MeshDraw* m : order_) {
        if (!blending && m->color.a < 1.0f) {
            blending = true;
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        DrawOne(*m, viewProjection);
    }
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glDisableVertexAttribArray(1);
    glDisable(GL_CULL_FACE);
}

}  // namespace schoolday::render
