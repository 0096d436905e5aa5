// UiQueue: the UI's quads of one frame, gathered in draw order and sent in
// two passes so a weak GPU blends only what needs blending. Opaque quads
// (a solid colour over the opaque middle of the rounded-corner texture) go
// first, nearest first, with depth writes and no blending: each pixel they
// cover is shaded once. Every other quad (text, corners, pictures, anything
// see-through) follows in draw order, blended and depth-tested against them,
// so what lies above still lies above. Each quad's depth is its place in the
// draw order, which is why the result is the same as drawing them all, in
// order, blended.
//
//     queue.Clear();
//     queue.Add(piece, colour, texture, opaque);   // in draw order
//     queue.Draw(batch, orthoPixels);
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "render/Gl.h"
#include "render/QuadBatch.h"
#include "render/UiShapes.h"

namespace schoolday::render {

class UiQueue {
public:
    void Clear() { quads_.clear(); }
    void Add(const TexturedRect& rect, glm::vec4 color, GLuint texture, bool opaque);
    // Leaves depth testing off and blending on, as the UI found them.
    void Draw(QuadBatch& batch, const glm::mat4& transform) const;

private:
    // Of the depth range the UI draws in: 1,024 steps of a 16-bit depth
    // buffer, 262,144 of a 24-bit one, for a few hundred quads a frame. The
    // scene reaches it only within a few millimetres of the near plane.
    static constexpr float kDepthShare = 1.0f / 64.0f;

    struct Quad {
        TexturedRect rect;
        glm::vec4 color;
        GLuint texture;
        bool opaque;
    };
    // The depth of the i-th quad: later quads nearer.
    float DepthOf(std::size_t index) const;
    void Send(QuadBatch& batch, std::size_t index) const;

    std::vector<Quad> quads_;
};

}  // namespace schoolday::render
