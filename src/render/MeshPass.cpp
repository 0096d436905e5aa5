#include "render/MeshPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "render/FragmentCount.h"
#include "render/Lighting.h"
#include "render/Shaders.h"

namespace schoolday::render {

namespace {
constexpr platform::PrimitiveMesh kPrimitives[] = {platform::PrimitiveMesh::Box, platform::PrimitiveMesh::Sphere,
                                                  platform::PrimitiveMesh::Cylinder, platform::PrimitiveMesh::Capsule,
                                                  platform::PrimitiveMesh::Quad};
// Parts no wider than this (heads, limbs, props) use the coarser shapes: the
// faceted look suits the flat light, and llvmpipe sets up fewer triangles.
constexpr float kSmallPart = 0.8f;
// Eyes, noses, hands, knobs: a handful of faces is round enough.
constexpr float kTinyPart = 0.13f;
// Room shells (floors, walls, ceilings) go after everything else: whatever
// stands in the room covers them.
constexpr float kShellSize = 3.5f;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The six planes of the view's frustum, pointing inwards (x, y, z, w with
// a point inside when dot(plane, point) + w >= 0).
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]}, row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]}, row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<glm::vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// Whether the unit box under `model` may show: its bounding sphere is not
// wholly outside any plane.
bool MayShow(const std::array<glm::vec4, 6>& planes, const glm::mat4& model, float extent) {
    const glm::vec3 centre(model[3]);
    const float radius = 0.87f * extent;
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// The nearest point of the unit box under `model` to the eye: a fair order
// for boxes and the round shapes they hold.
float DistanceTo(const glm::mat4& model, const glm::mat4& inverse, glm::vec3 eye) {
    const glm::vec3 local = glm::vec3(inverse * glm::vec4(eye, 1.0f));
    const glm::vec3 nearest = glm::clamp(local, glm::vec3(-0.5f), glm::vec3(0.5f));
    return glm::length(glm::vec3(model * glm::vec4(nearest, 1.0f)) - eye);
}
}  // namespace

MeshPass::~MeshPass() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool MeshPass::Init(std::string& error) {
    if (!program_.Build(kColoredVertexShader, kColoredFragmentShader, {"aPosition", "aColor"}, error)) return false;
    viewProjectionUniform_ = program_.Uniform("uViewProjection");
    for (platform::PrimitiveMesh mesh : kPrimitives) {
        shapes_[static_cast<std::size_t>(mesh)] = BuildPrimitive(mesh);
        smallShapes_[static_cast<std::size_t>(mesh)] = BuildPrimitive(mesh, PrimitiveDetail::Coarse);
        tinyShapes_[static_cast<std::size_t>(mesh)] = BuildPrimitive(mesh, PrimitiveDetail::Tiny);
    }
    glGenBuffers(1, &buffer_);
    return true;
}

void MeshPass::Append(const Ordered& ordered, glm::vec3 eye, std::vector<Vertex>& out) const {
    const MeshDraw& mesh = *ordered.mesh;
    const float extent = ordered.extent;
    const glm::mat3 linear(mesh.model);
    const auto index = static_cast<std::size_t>(mesh.mesh);
    const std::vector<MeshVertex>& shape =
        extent < kTinyPart ? tinyShapes_[index] : extent < kSmallPart ? smallShapes_[index] : shapes_[index];
    // The inverse transpose keeps normals square to their faces under uneven scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // A mirroring scale turns the winding round; put it back so faces stay outward.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    const std::uint8_t alpha = Byte(mesh.color.a);
    for (std::size_t i = 0; i + 2 < shape.size(); i += 3) {
        const glm::vec3 normal = glm::normalize(normalMatrix * shape[i].normal);
        const glm::vec3 first = glm::vec3(mesh.model * glm::vec4(shape[i].position, 1.0f));
        // Faces turned away from the eye would be culled after llvmpipe had
        // transformed and set them up; half of every closed shape goes here.
        if (glm::dot(normal, first - eye) >= 0.0f) continue;
        const glm::vec3 lit = Lit(glm::vec3(mesh.color), normal);
        const std::array<std::uint8_t, 4> color{Byte(lit.r), Byte(lit.g), Byte(lit.b), alpha};
        const glm::vec3 second = glm::vec3(mesh.model * glm::vec4(shape[i + 1].position, 1.0f));
        const glm::vec3 third = glm::vec3(mesh.model * glm::vec4(shape[i + 2].position, 1.0f));
        out.push_back({first, color});
        out.push_back({mirrored ? third : second, color});
        out.push_back({mirrored ? second : third, color});
    }
}

void MeshPass::Submit(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // A fresh store each time, so the driver need not wait for the last frame's draw.
    if (bytes > bufferBytes_) bufferBytes_ = bytes + bytes / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    FragmentCount::BeforeDraw();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++draws_;
}

void MeshPass::Draw(const std::vector<MeshDraw>& meshes, const glm::mat4& viewProjection, glm::vec3 eye,
                    bool mirroredView) {
    draws_ = 0;
    solidOrder_.clear();
    seeThroughOrder_.clear();
    // Whatever lies outside the view (behind the camera, mostly) is left out
    // before llvmpipe has to transform and clip it.
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProjection);
    for (const MeshDraw& m : meshes) {
        if (m.color.a <= 0.0f) continue;
        const glm::mat3 linear(m.model);
        if (glm::determinant(linear) == 0.0f) continue;
        const float extent = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
        if (!MayShow(planes, m.model, extent)) continue;
        float distance = DistanceTo(m.model, glm::inverse(m.model), eye);
        if (extent > kShellSize) distance += 1000.0f;
        (m.color.a >= 1.0f ? solidOrder_ : seeThroughOrder_).push_back({&m, distance, extent});
    }
    std::sort(solidOrder_.begin(), solidOrder_.end(),
              [](const Ordered& a, const Ordered& b) { return a.distance < b.distance; });
    std::sort(seeThroughOrder_.begin(), seeThroughOrder_.end(),
              [](const Ordered& a, const Ordered& b) { return a.distance > b.distance; });
    solid_.clear();
    seeThrough_.clear();
    for (const Ordered& o : solidOrder_) Append(o, eye, solid_);
    for (const Ordered& o : seeThroughOrder_) Append(o, eye, seeThrough_);

    GLint matrix = viewProjectionUniform_;
    if (!FragmentCount::Counting() ||
        !counting_.Use(kColoredVertexShader, {"aPosition", "aColor"}, "uViewProjection", matrix))
        program_.Use();
    glUniformMatrix4fv(matrix, 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Faces wind counter-clockwise seen from outside, before any mirroring.
    glFrontFace(mirroredView ? GL_CW : GL_CCW);
    glDisable(GL_BLEND);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    Submit(solid_);
    if (!seeThrough_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        Submit(seeThrough_);
        glDepthMask(GL_TRUE);
    }
    glDisableVertexAttribArray(1);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

}  // namespace schoolday::render
