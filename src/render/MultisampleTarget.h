// MultisampleTarget: a framebuffer of its own with several samples a pixel
// (colour and depth/stencil renderbuffers) that a frame is drawn into and
// then resolved into the window's single-sampled one.
//
// Why not a multisampled window: making a multisampled window surface costs
// a software GL most of the window's start, while the same samples in
// renderbuffers cost nothing to make and the same per frame.
//
//     MultisampleTarget target;
//     if (!target.Make(4, size)) log(target.Refusal());   // draw without samples
//     target.Bind(); draw(); target.ResolveToWindow();
//
// A context that cannot make one (GL ES 2 without the ES 3 entry points, or
// a driver that refuses the samples) leaves the target empty; the game then
// draws straight into the window.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "render/Gl.h"

namespace schoolday::render {

class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Makes (or remakes, at a new size) the target; false, with Refusal()
    // saying why, when the context cannot.
    bool Make(int samples, glm::ivec2 size);
    bool Made() const { return framebuffer_ != 0; }
    glm::ivec2 Size() const { return size_; }
    // Samples a pixel the driver granted; 0 when not made.
    int Samples() const { return samples_; }
    const std::string& Refusal() const { return refusal_; }

    void Bind() const;
    // Averages each pixel's samples into the window's framebuffer, which is
    // left bound (so reading pixels reads the resolved picture).
    void ResolveToWindow() const;

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depthStencil_ = 0;
    glm::ivec2 size_{0, 0};
    int samples_ = 0;
    std::string refusal_;
};

}  // namespace schoolday::render
