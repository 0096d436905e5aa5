// Window: the desktop window (GLFW) with its OpenGL ES 2 context current,
// and the events the game cares about: the pointer (handed to a
// PointerFeed), Escape, losing focus or being minimised, and closing.
//
//     std::string error;
//     auto window = Window::Open({1280, 720}, error);
//     if (!window) { print(error); return 1; }       // "no display ..." without one
//     window->SetPointerFeed(&feed);
//     while (!window->ShouldClose()) { window->PollEvents(); ...; window->SwapBuffers(); }
//
// One window at a time: it owns GLFW while it is open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UiSystem.h"

struct GLFWwindow;

namespace schoolday::app {

class PointerFeed;

class Window {
public:
    static constexpr glm::ivec2 kDefaultSize{1280, 720};
    // Samples a pixel the game is drawn with, for smooth edges; a driver that
    // offers none still plays, without them.
    static constexpr int kMultisamples = 4;
    // Samples the window's own surface asks for. On the desktop none: the
    // renderer keeps its samples in a target of its own, since a
    // multisampled window surface makes a software GL's window start ~80 ms
    // slower for the same frame. In the browser the canvas is WebGL's
    // antialiased one, the only multisampling WebGL 1 has.
#ifdef __EMSCRIPTEN__
    static constexpr int kSurfaceSamples = kMultisamples;
#else
    static constexpr int kSurfaceSamples = 0;
#endif

    // How the GL ES context was made: through EGL or GLX on the desktop,
    // by the page's WebGL in a browser.
    enum class ContextApi { Egl, Glx, Browser };
    // EGL first with GLX as the fallback (what the game does), or GLX
    // alone, to check the fallback draws too.
    enum class ContextOrder { EglThenGlx, GlxOnly };

    // Null with `error` set when there is no display or no usable GL ES
    // context; `error` is then one line for the player.
    static std::unique_ptr<Window> Open(glm::ivec2 size, std::string& error, int samples = kSurfaceSamples,
                                        ContextOrder order = ContextOrder::EglThenGlx);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetPointerFeed(PointerFeed* feed);
    void PollEvents();
    void SwapBuffers();
    bool ShouldClose() const;
    // Escape was pressed since the last call.
    bool TakeEscape();
    // As if the player pressed Escape, for automation.
    void InjectEscape() { escape_ = true; }
    // The arrow and Enter keys pressed since the last call, in order, for
    // the UI's lists.
    std::vector<platform::UiSystem::Key> TakeNavigationKeys();
    // As if the player pressed that key, for automation.
    void InjectNavigationKey(platform::UiSystem::Key key) { navigation_.push_back(key); }
    // The window lost the focus or was minimised since the last call.
    bool TakeFocusLoss();
    // What the window system's focus and minimise reports do; automation
    // plays it the same way.
    void LoseFocus() { focusLost_ = true; }

    glm::ivec2 Size() const;
    glm::ivec2 FramebufferSize() const;
    // Asks for a new size and waits (briefly) for the window system to apply
    // it; false when it did not.
    bool Resize(glm::ivec2 size);

    // Seconds since the window opened.
    static double Now();

    ContextApi Context() const { return api_; }
    // "EGL", "GLX" or "WebGL", for the log.
    const char* ContextApiName() const;

private:
    Window(GLFWwindow* window, ContextApi api);
    void SyncFeedSizes();

    GLFWwindow* window_;
    ContextApi api_;
    PointerFeed* feed_ = nullptr;
    bool escape_ = false;
    std::vector<platform::UiSystem::Key> navigation_;
    bool focusLost_ = false;
};

}  // namespace schoolday::app
