// Renderer: draws one frame of a Runtime into the current OpenGL ES 2
// context — the world through the main camera, then the screen UI on top.
// It only reads the runtime: nothing in the scene, the UI or the clock
// changes because a frame was drawn.
//
//     std::string error;
//     auto renderer = Renderer::Create(error, 4);   // after the context is current
//     if (!renderer) fail(error);
//     renderer->Draw(runtime, framebufferPixels);           // then swap buffers
//
// The frame is cleared to the main camera's clear colour; with no camera, or
// one left at the default black, to a soft sky blue. Text is drawn in the
// font atlas baked into the game when it was built.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/Runtime.h"

namespace schoolday::render {

struct FrameStats {
    std::size_t meshes = 0;
    std::size_t sprites = 0;
    std::size_t particles = 0;
    std::size_t widgets = 0;
    // GL draw calls of the frame, 3D and UI together.
    int drawCalls = 0;
    std::size_t vertices = 0;
};

struct DrawnText;

// Used when nobody chose a clear colour.
constexpr glm::vec4 kFriendlySky{0.62f, 0.80f, 0.93f, 1.0f};

class Renderer {
public:
    // With `offscreenSamples` > 1 each frame is drawn into a target of the
    // renderer's own with that many samples a pixel and resolved into the
    // window; a context that cannot make one draws straight into the window.
    static std::unique_ptr<Renderer> Create(std::string& error, int offscreenSamples = 0);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(platform::Runtime& runtime, glm::ivec2 framebuffer);
    // The frame drawn last, RGBA rows from the bottom; alpha is set opaque.
    std::vector<std::uint8_t> ReadPixels(glm::ivec2 framebuffer) const;
    // Draws the frame once more counting fragments, and gives how many were
    // drawn per pixel on average (1 would be no overdraw). It changes nothing
    // in the runtime; the picture left behind is not the game's.
    double MeasureOverdraw(platform::Runtime& runtime, glm::ivec2 framebuffer);

    const FrameStats& LastFrame() const { return stats_; }
    // The texts of the frame drawn last, where and how large they came out;
    // noted only while NoteTexts is on.
    void NoteTexts(bool on);
    const std::vector<DrawnText>& LastTexts() const;
    // The GL driver's own name for itself, for logs and benchmarks.
    // Asked of the GL once, when the renderer starts (a browser's GL answers slowly).
    const std::string& DriverName() const { return driverName_; }
    // Samples per pixel of the framebuffer drawn into (the offscreen target
    // when there is one, else the window's); 0 without multisampling.
    int Samples() const;
    // For the log: "4x multisampling, drawn offscreen", "4x multisampling"
    // (the window's own), or "no multisampling" with why the target was refused.
    std::string SamplesNote() const;

private:
    struct Parts;
    Renderer();

    std::unique_ptr<Parts> parts_;
    FrameStats stats_;
    std::string driverName_;
};

}  // namespace schoolday::render
