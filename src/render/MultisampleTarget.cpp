/*
 * Frames are drawn into colour and depth/stencil renderbuffers with several samples a pixel, and
 * one blit then averages the colour into the window's framebuffer. Make builds all of it or
 * nothing: a refusal leaves every handle at 0 and the reason in refusal_. Bind and ResolveToWindow
 * rely on a Make that succeeded, since handle 0 is the window's own framebuffer. Under Emscripten
 * Make refuses at once.
 */
#include "render/MultisampleTarget.h"

#include <cstdio>

#ifndef __EMSCRIPTEN__
// Multisampled renderbuffers and the resolving blit are GL ES 3 entry
// points; desktop drivers give an ES 3 context to a program that asks for 2.
#include <GLES3/gl3.h>
#endif

namespace schoolday::render {

namespace {
#ifndef __EMSCRIPTEN__
// The major version in "OpenGL ES 3.2 Mesa ...".
int EsMajorVersion() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    // "OpenGL ES 3.2 Mesa" gives 3. A string without that prefix, such as a desktop GL's "4.6.0",
    // gives 0, which Make treats as too old.
    if (!version || std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) < 1) return 0;
    return major;
}
#endif
}  // namespace

MultisampleTarget::~MultisampleTarget() { Release(); }

// Zeroing the handles makes a repeated call harmless and Made() false. Make relies on this,
// calling it before building and again after a failure.
void MultisampleTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    framebuffer_ = colour_ = depthStencil_ = 0;
    samples_ = 0;
    size_ = {0, 0};
}

bool MultisampleTarget::Make(int samples, glm::ivec2 size) {
    Release();
    refusal_.clear();
#ifdef __EMSCRIPTEN__
    (void)samples;
    (void)size;
    refusal_ = "WebGL 1 has no multisampled renderbuffers";
    return false;
#else
    if (EsMajorVersion() < 3) {
        refusal_ = "the context is older than GL ES 3";
        return false;
    }
    // GL keeps errors until they are read, so older ones are drained here; otherwise storageError
    // could blame these allocations for an earlier call.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const GLenum storageError = glGetError();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    GLint granted = 0;
    // GL_SAMPLES describes the bound framebuffer, so it is read before the window's is bound
    // again. The driver may round up: asking for 3 can give 4.
    if (status == GL_FRAMEBUFFER_COMPLETE) glGetIntegerv(GL_SAMPLES, &granted);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A complete framebuffer with 0 or 1 samples also counts as refused, as it would smooth
    // nothing.
    if (storageError != GL_NO_ERROR || status != GL_FRAMEBUFFER_COMPLETE || granted < 2) {
        char why[96];
        std::snprintf(why, sizeof why, "the driver refused %d samples (GL error 0x%x, framebuffer status 0x%x)", samples,
                      storageError, status);
        Release();
        refusal_ = why;
        return false;
    }
    samples_ = granted;
    size_ = size;
    return true;
#endif
}

void MultisampleTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void MultisampleTarget::ResolveToWindow() const {
#ifndef __EMSCRIPTEN__
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // GL ES 3 wants equal source and destination rectangles when the source is multisampled. Only
    // colour is copied; depth and stencil stay behind in the target.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
#endif
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace schoolday::render
