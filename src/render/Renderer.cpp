#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

#include "platform/camera/Camera.h"
#include "render/BillboardPass.h"
#include "render/FontAtlas.h"
#include "render/FontTexture.h"
#include "render/FragmentCount.h"
#include "render/Gl.h"
#include "render/MeshPass.h"
#include "render/MultisampleTarget.h"
#include "render/QuadBatch.h"
#include "render/SceneWalk.h"
#include "render/TextureCache.h"
#include "render/UiPass.h"

namespace schoolday::render {

namespace {
// A disc filling the picture, its coverage alone (drawn white): quarters of
// it round the UI's corners, the whole of it is a particle.
std::vector<std::uint8_t> DiscCoverage(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size);
    const float r = 0.5f * static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float edge = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * size + x] = static_cast<std::uint8_t>(edge * 255.0f);
        }
    return pixels;
}

// The match is exact and includes alpha: black with alpha 0 does not count as the default and is
// cleared as black.
bool IsDefaultBlack(glm::vec4 c) { return c == glm::vec4(0.0f, 0.0f, 0.0f, 1.0f); }
}  // namespace

struct Renderer::Parts {
    FontAtlas font;
    QuadBatch batch;
    MeshPass meshes;
    TextureCache textures;
    BillboardPass billboards{batch};
    UiPass ui{batch, font};
    SceneDrawList list;
    GLuint disc = 0;
    GLuint fontTexture = 0;
    // Every buffer the framebuffer has: a stencil left alone would make the
    // depth clear a slow read-modify-write on drivers that keep them together.
    GLbitfield clearBits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    // Samples a pixel the world is drawn with in its own target; 0 draws
    // straight into the window (with whatever samples the window has).
    int offscreenSamples = 0;
    MultisampleTarget target;
    int framesDrawn = 0;

    // The target ready at the framebuffer's size: made on first use and
    // remade when the window's size changes. A context that refuses it is
    // not asked again; the frame then goes straight to the window.
    bool TargetReady(glm::ivec2 framebuffer) {
        if (offscreenSamples < 2) return false;
        if (target.Made() && target.Size() == framebuffer) return true;
        if (target.Make(offscreenSamples, framebuffer)) return true;
        offscreenSamples = 0;
        return false;
    }

    ~Parts() {
        if (disc) glDeleteTextures(1, &disc);
        if (fontTexture) glDeleteTextures(1, &fontTexture);
    }
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
// Defined here because unique_ptr needs the complete Parts to delete it.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(std::string& error, int offscreenSamples) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    Parts& p = *renderer->parts_;
    if (!p.meshes.Init(error) || !p.batch.Init(error)) return nullptr;
    constexpr int kDiscSize = 64;
    const std::vector<std::uint8_t> disc = DiscCoverage(kDiscSize);
    p.disc = TextureCache::UploadCoverage(kDiscSize, kDiscSize, disc.data(), false);
    p.font = FontAtlas::Built();
    p.fontTexture = UploadFontTexture(p.font);
    p.batch.MarkCoverageOnly(p.disc);
    p.batch.MarkCoverageOnly(p.fontTexture);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer->driverName_ = std::string(version ? version : "?") + " on " + (name ? name : "?");
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    if (stencilBits > 0) p.clearBits |= GL_STENCIL_BUFFER_BIT;
    if (offscreenSamples > 1) {
        // A one-pixel target now tells what the driver grants, for the log;
        // the full-size one (~5 ms of llvmpipe's time at 1280x720) waits
        // until the first frame is on screen.
        p.offscreenSamples = offscreenSamples;
        if (p.TargetReady({1, 1})) p.clearBits |= GL_STENCIL_BUFFER_BIT;
    }
    return renderer;
}

void Renderer::Draw(platform::Runtime& runtime, glm::ivec2 framebuffer) {
    Parts& p = *parts_;
    stats_ = {};
    // A minimised window has no pixels to draw into.
    if (framebuffer.x <= 0 || framebuffer.y <= 0) return;
    // Counting fragments reads them back one per pixel, so it draws unsampled.
    // The first frame (the splash) goes straight to the window, so showing
    // it does not wait for the target to be made.
    const bool offscreen = p.framesDrawn++ > 0 && !FragmentCount::Counting() && p.TargetReady(framebuffer);
    if (offscreen) p.target.Bind();
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    platform::Camera* camera = platform::Camera::Main(runtime.Scene());
    glm::vec4 clear = camera && !IsDefaultBlack(camera->clearColor) ? camera->clearColor : kFriendlySky;
    if (FragmentCount::Counting()) clear = glm::vec4(0.0f);
    p.batch.ResetDrawCount();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(p.clearBits);

    if (camera) {
        CollectScene(runtime.Scene(), p.list);
        const float aspect = static_cast<float>(framebuffer.x) / static_cast<float>(framebuffer.y);
        const glm::mat4 view = camera->ViewMatrix();
        const glm::mat4 viewProjection = camera->ProjectionMatrix(aspect) * view;
        const bool mirrored = glm::determinant(glm::mat3(view)) < 0.0f;
        p.meshes.Draw(p.list.meshes, viewProjection, camera->GetGameObject().GetTransform().Position(), mirrored);
        p.billboards.Draw(p.list, view, viewProjection, p.textures, p.disc);
        stats_.meshes = p.list.meshes.size();
        stats_.vertices = p.meshes.VertexCount();
        stats_.sprites = p.list.sprites.size();
        stats_.particles = p.list.particles.size();
    }
    p.ui.Draw(runtime, framebuffer, p.textures, p.disc, p.fontTexture);
    if (offscreen) p.target.ResolveToWindow();
    stats_.widgets = p.ui.WidgetCount();
    stats_.drawCalls = (camera ? p.meshes.DrawCount() : 0) + p.batch.DrawCount();
    p.textures.Sweep();
}

// Reads the framebuffer currently bound, so call it after Draw and before the buffers are swapped.
// Both sides must be positive.
std::vector<std::uint8_t> Renderer::ReadPixels(glm::ivec2 framebuffer) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(framebuffer.x) * framebuffer.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, framebuffer.x, framebuffer.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

int Renderer::Samples() const {
    if (parts_->target.Made()) return parts_->target.Samples();
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples;
}

std::string Renderer::SamplesNote() const {
    const int samples = Samples();
    if (parts_->target.Made()) return std::to_string(samples) + "x multisampling, drawn offscreen";
    const std::string& refusal = parts_->target.Refusal();
    if (samples > 1) return std::to_string(samples) + "x multisampling";
    return refusal.empty() ? "no multisampling" : "no multisampling (" + refusal + ")";
}

void Renderer::NoteTexts(bool on) { parts_->ui.NoteTexts(on); }
const std::vector<DrawnText>& Renderer::LastTexts() const { return parts_->ui.Texts(); }

double Renderer::MeasureOverdraw(platform::Runtime& runtime, glm::ivec2 framebuffer) {
    if (framebuffer.x <= 0 || framebuffer.y <= 0) return 0.0;
    // Draw overwrites stats_, so the real frame's numbers are put aside and restored afterwards.
    const FrameStats kept = stats_;
    FragmentCount::Begin();
    Draw(runtime, framebuffer);
    FragmentCount::End();
    stats_ = kept;
    const std::vector<std::uint8_t> pixels = ReadPixels(framebuffer);
    double fragments = 0.0;
    // Sums the red byte of each pixel: a 2 by 1 frame with reds 3 and 1 gives 4 / 2 = 2.0. A byte
    // holds at most 255.
    for (std::size_t i = 0; i < pixels.size(); i += 4) fragments += pixels[i];
    return fragments / (static_cast<double>(framebuffer.x) * framebuffer.y);
}


}  // namespace schoolday::render
