// QuadBatch: textured, coloured quads gathered and drawn together — the UI,
// world sprites and particles all go through it. Quads sharing a texture go
// out in one draw; a new texture, a full buffer or End flushes.
//
//     batch.Begin(orthoPixels);
//     batch.Add(corners, uvMin, uvMax, color, texture);
//     batch.End();
//
// Corners run bottom-left, bottom-right, top-right, top-left. Indices are
// 16-bit, as WebGL 1 wants.
#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "render/Gl.h"
#include "render/CountingProgram.h"
#include "render/ShaderProgram.h"
#include "render/UiShapes.h"

namespace schoolday::render {

class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Init(std::string& error);
    void Begin(const glm::mat4& transform);
    void Add(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, GLuint texture);
    // A flat rectangle at depth z.
    void Add(const TexturedRect& rect, glm::vec4 color, GLuint texture, float z = 0.0f);
    void End() { Flush(); }
    // Textures of one channel, coverage alone (TextureCache::UploadCoverage),
    // drawn white with that coverage as alpha.
    void MarkCoverageOnly(GLuint texture) { coverageOnly_.push_back(texture); }
    // How many draws went out since the last ResetDrawCount, for the benchmarks.
    int DrawCount() const { return draws_; }
    void ResetDrawCount() { draws_ = 0; }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    // A few hundred quads make a busy screen; a run of one texture longer
    // than this is sent in more than one draw. The vertices are kept twice
    // (here and in the GL's buffer), so a larger batch only costs memory.
    static constexpr std::size_t kMaxQuads = 1024;

    void Flush();

    ShaderProgram program_;
    CountingProgram counting_;
    GLint transformUniform_ = -1;
    GLint coverageUniform_ = -1;
    std::vector<GLuint> coverageOnly_;
    // What uCoverageOnly holds now; -1 when unknown or another program draws.
    int coverageSet_ = -1;
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    int draws_ = 0;
};

}  // namespace schoolday::render
