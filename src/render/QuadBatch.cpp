/*
 * Gathers quads in CPU memory, four vertices each, and draws each run sharing a texture through
 * one fixed index buffer. After a successful Init, Begin picks the program and matrix, Add
 * collects and Flush uploads and draws. Quads go out in the order they were added, so alternating
 * between two textures costs a draw at every switch. Flush does not select the program again, so
 * the one chosen in Begin must stay current until End.
 */
#include "render/QuadBatch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "render/FragmentCount.h"
#include "render/Shaders.h"

namespace schoolday::render {

QuadBatch::~QuadBatch() {
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool QuadBatch::Init(std::string& error) {
    if (!program_.Build(kTexturedVertexShader, kTexturedFragmentShader, {"aPosition", "aUv", "aColor"}, error))
        return false;
    transformUniform_ = program_.Uniform("uTransform");
    coverageUniform_ = program_.Uniform("uCoverageOnly");
    program_.Use();
    // A sampler uniform stays with its program, so setting it once is enough; unit 0 is the one
    // Flush binds the texture to.
    glUniform1i(program_.Uniform("uTexture"), 0);

    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gets 4, 5, 6, 4, 6,
        // 7. With 1024 quads the highest index is 4095, well within 16 bits.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + k));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Reserves room for a full batch without filling it; Flush overwrites the front of it, and Add
    // flushes before the vertices could outgrow it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    vertices_.reserve(kMaxQuads * 4);
    return true;
}

void QuadBatch::Begin(const glm::mat4& transform) {
    GLint matrix = transformUniform_;
    // -1 makes Flush leave the coverage uniform alone. The -2 set below matches neither 0 nor 1,
    // so the first Flush uploads the value whatever the program held before.
    coverageSet_ = -1;
    if (!FragmentCount::Counting() ||
        !counting_.Use(kTexturedVertexShader, {"aPosition", "aUv", "aColor"}, "uTransform", matrix)) {
        program_.Use();
        // Set at the first draw.
        coverageSet_ = -2;
    }
    glUniformMatrix4fv(matrix, 1, GL_FALSE, glm::value_ptr(transform));
    // Quads added since the last flush are dropped here, not drawn, so End must come before the
    // next Begin.
    vertices_.clear();
    texture_ = 0;
}

void QuadBatch::Add(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                    GLuint texture) {
    // Flush binds texture_, so it has to run before the new texture is stored. Of 1025 quads with
    // one texture, the first 1024 go out when the last is added. On an empty batch the flush does
    // nothing.
    if (texture != texture_ || vertices_.size() >= kMaxQuads * 4) {
        Flush();
        texture_ = texture;
    }
    vertices_.push_back({corners[0], uvMin, color});
    vertices_.push_back({corners[1], {uvMax.x, uvMin.y}, color});
    vertices_.push_back({corners[2], uvMax, color});
    vertices_.push_back({corners[3], {uvMin.x, uvMax.y}, color});
}

void QuadBatch::Add(const TexturedRect& r, glm::vec4 color, GLuint texture, float z) {
    const glm::vec3 corners[4] = {
        {r.min.x, r.min.y, z}, {r.max.x, r.min.y, z}, {r.max.x, r.max.y, z}, {r.min.x, r.max.y, z}};
    Add(corners, r.uvMin, r.uvMax, color, texture);
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Only the game's own program has the uniform (-1: the counting one draws).
    if (coverageSet_ != -1) {
        // The search yields 0 or 1, and the uniform is sent only when that differs from the last
        // value, so runs of the same kind share it.
        const int coverage = std::find(coverageOnly_.begin(), coverageOnly_.end(), texture_) != coverageOnly_.end();
        if (coverage != coverageSet_) {
            glUniform1f(coverageUniform_, static_cast<float>(coverage));
            coverageSet_ = coverage;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    FragmentCount::BeforeDraw();
    // Three quads are 12 vertices, hence 12 / 4 * 6 = 18 indices. The null pointer means offset 0
    // in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    // Attribute 2 is switched off so that a later draw using fewer attributes does not read this
    // buffer through it; 0 and 1 stay enabled.
    glDisableVertexAttribArray(2);
    vertices_.clear();
    ++draws_;
}

}  // namespace schoolday::render
