/*
 * Opens a GLFW window with a current OpenGL ES context and turns GLFW's callbacks into input the
 * game can collect once a frame. Open tries context choices until one works, then hands the raw
 * window to the private constructor, which registers the callbacks. Those run while events are
 * polled: pointer events go straight to the feed, while Escape, navigation keys and focus loss
 * wait in members until a Take method reads and clears them. GLFW itself is global state, started
 * in Open and shut down by the destructor, so a second window must not overlap the first.
 */
#include "app/Window.h"

#include <cstdlib>
#include <span>
#include <utility>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/GameIdentity.h"
#include "app/WindowInput.h"

namespace schoolday::app {

namespace {
// Holds a copy because GLFW may free the description once the callback returns.
std::string gLastGlfwError;
void KeepGlfwError(int, const char* description) { gLastGlfwError = description ? description : "unknown error"; }

// Valid once the constructor has set the user pointer; Window cannot be copied, so that address
// holds until destruction.
Window* Owner(GLFWwindow* window) { return static_cast<Window*>(glfwGetWindowUserPointer(window)); }

glm::vec2 Cursor(GLFWwindow* window) {
    double x = 0, y = 0;
    glfwGetCursorPos(window, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    // The page's canvas is the display.
    return true;
#endif
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

GLFWwindow* CreateEsWindow(glm::ivec2 size, int samples, int creationApi) {
    // GLFW keeps hints between calls, so each attempt starts again from the defaults.
    glfwDefaultWindowHints();
    // In the browser this asks WebGL for an antialiased canvas.
    glfwWindowHint(GLFW_SAMPLES, samples);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
    return glfwCreateWindow(size.x, size.y, GameIdentity().productName.c_str(), nullptr, nullptr);
}

#ifndef __EMSCRIPTEN__
// EGL first: it asks the driver for the few configurations that fit, where
// GLX walks every one the X server offers (hundreds, each with its own
// round of queries) and costs the start tens of milliseconds. GLX stays for
// the systems whose EGL cannot open a GL ES context.
struct ContextChoice {
    Window::ContextApi api;
    int glfwApi;
};
constexpr ContextChoice kEglThenGlx[] = {{Window::ContextApi::Egl, GLFW_EGL_CONTEXT_API},
                                         {Window::ContextApi::Glx, GLFW_NATIVE_CONTEXT_API}};
constexpr ContextChoice kGlxOnly[] = {{Window::ContextApi::Glx, GLFW_NATIVE_CONTEXT_API}};
#endif
}  // namespace

std::unique_ptr<Window> Window::Open(glm::ivec2 size, std::string& error, int samples, ContextOrder order) {
    // GLFW allows this before glfwInit, and it has to come first for a failed init to leave its
    // reason in the message.
    glfwSetErrorCallback(KeepGlfwError);
    if (!HasDisplay() || !glfwInit()) {
        error = "no display to open a window on (" + (gLastGlfwError.empty() ? "DISPLAY is not set" : gLastGlfwError) +
                "); run with --headless to play without a window";
        return nullptr;
    }
    GLFWwindow* window = nullptr;
    ContextApi api = ContextApi::Browser;
#ifdef __EMSCRIPTEN__
    // The page's WebGL is the only context there is.
    (void)order;
    window = CreateEsWindow(size, samples, GLFW_NATIVE_CONTEXT_API);
    if (!window && samples > 0) window = CreateEsWindow(size, 0, GLFW_NATIVE_CONTEXT_API);
#else
    const std::span<const ContextChoice> choices =
        order == ContextOrder::EglThenGlx ? std::span<const ContextChoice>(kEglThenGlx) : std::span<const ContextChoice>(kGlxOnly);
    for (const ContextChoice& choice : choices) {
        window = CreateEsWindow(size, samples, choice.glfwApi);
        // A refused sample count is retried without samples before moving to the next API. With
        // samples = 4 and EglThenGlx the order is EGL 4, EGL 0, GLX 4, GLX 0; with samples = 0 it
        // is just EGL, GLX.
        if (!window && samples > 0) window = CreateEsWindow(size, 0, choice.glfwApi);
        if (window) {
            api = choice.api;
            break;
        }
    }
#endif
    if (!window) {
        error = "cannot open an OpenGL ES 2 window (" + gLastGlfwError + "); run with --headless to play without one";
        // No Window exists yet whose destructor would do this.
        glfwTerminate();
        return nullptr;
    }
    glfwMakeContextCurrent(window);
    // Applies to the current context, so it must follow glfwMakeContextCurrent. One means a swap
    // waits for a screen refresh.
    glfwSwapInterval(1);
    return std::unique_ptr<Window>(new Window(window, api));
}

Window::Window(GLFWwindow* window, ContextApi api) : window_(window), api_(api) {
    // Must be set before any callback can run, since each one finds its Window through it.
    glfwSetWindowUserPointer(window_, this);
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
        Window* self = Owner(w);
        // Clicks that arrive while no feed is set are dropped, not queued.
        if (button != GLFW_MOUSE_BUTTON_LEFT || !self->feed_) return;
        if (action == GLFW_PRESS)
            self->feed_->Press(Cursor(w));
        else if (action == GLFW_RELEASE)
            self->feed_->Release(Cursor(w));
    });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
        if (Window* self = Owner(w); self->feed_) self->feed_->Move({static_cast<float>(x), static_cast<float>(y)});
    });
    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) {
        if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) Owner(w)->escape_ = true;
        // Held arrows repeat, as they step through a list.
        if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
        using Key = platform::UiSystem::Key;
        if (key == GLFW_KEY_UP) Owner(w)->navigation_.push_back(Key::Up);
        if (key == GLFW_KEY_DOWN) Owner(w)->navigation_.push_back(Key::Down);
        // Space is Enter too: both take a list's row, or hurry a wait.
        if ((key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER || key == GLFW_KEY_SPACE) && action == GLFW_PRESS)
            Owner(w)->navigation_.push_back(Key::Confirm);
    });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
        if (focused == GLFW_FALSE) Owner(w)->LoseFocus();
    });
    // Minimising may report a focus loss as well; both set the same flag, so the game sees one
    // loss.
    glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
        if (iconified == GLFW_TRUE) Owner(w)->LoseFocus();
    });
    glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int, int) { Owner(w)->SyncFeedSizes(); });
}

Window::~Window() {
    // The window goes first, because glfwTerminate ends the library that this call needs.
    glfwDestroyWindow(window_);
    glfwTerminate();
}

// The feed is borrowed, not owned: it must outlive the window's use of it, or be detached by
// passing null. The sizes are sent at once, so the feed need not wait for a resize to learn them.
void Window::SetPointerFeed(PointerFeed* feed) {
    feed_ = feed;
    SyncFeedSizes();
}

void Window::SyncFeedSizes() {
    // Cursor positions are in window coordinates while drawing is in framebuffer pixels, and the
    // two can differ: on a display scaled by two, a 1280x720 window may have a 2560x1440
    // framebuffer.
    if (feed_) feed_->SetSizes(Size(), FramebufferSize());
}

void Window::PollEvents() { glfwPollEvents(); }
void Window::SwapBuffers() { glfwSwapBuffers(window_); }
bool Window::ShouldClose() const { return glfwWindowShouldClose(window_); }
// GLFW's timer starts at glfwInit, so this needs an open window.
double Window::Now() { return glfwGetTime(); }

const char* Window::ContextApiName() const {
    switch (api_) {
        case ContextApi::Egl: return "EGL";
        case ContextApi::Glx: return "GLX";
        case ContextApi::Browser: return "WebGL";
    }
    return "?";
}

// Several presses between two calls count as one, unlike navigation keys, which are each kept.
bool Window::TakeEscape() {
    const bool pressed = escape_;
    escape_ = false;
    return pressed;
}

// Moves the queue out and leaves it empty, so a key is delivered once.
std::vector<platform::UiSystem::Key> Window::TakeNavigationKeys() { return std::exchange(navigation_, {}); }

bool Window::TakeFocusLoss() {
    const bool lost = focusLost_;
    focusLost_ = false;
    return lost;
}

glm::ivec2 Window::Size() const {
    int w = 0, h = 0;
    glfwGetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::FramebufferSize() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return {w, h};
}

bool Window::Resize(glm::ivec2 size) {
    glfwSetWindowSize(window_, size.x, size.y);
    // The window system answers asynchronously; a second is plenty.
    for (int attempt = 0; attempt < 100 && Size() != size; ++attempt) glfwWaitEventsTimeout(0.01);
    // Sent whether or not the request was met, so the feed has the size the window really has.
    SyncFeedSizes();
    return Size() == size;
}

}  // namespace schoolday::app
