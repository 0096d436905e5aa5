#include "app/Window.h"

#include <cstdlib>
#include <utility>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/GameIdentity.h"
#include "app/WindowInput.h"

namespace schoolday::app {

namespace {
std::string gLastGlfwError;
void KeepGlfwError(int, const char* description) { gLastGlfwError = description ? description : "unknown error"; }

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
    return (x11 && *x11) || (wayland && *wayland);
}

GLFWwindow* CreateEsWindow(glm::ivec2 size, int samples) {
    glfwDefaultWindowHints();
    // In the browser this asks WebGL for an antialiased canvas.
    glfwWindowHint(GLFW_SAMPLES, samples);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    if (GLFWwindow* window = glfwCreateWindow(size.x, size.y, GameIdentity().productName.c_str(), nullptr, nullptr)) return window;
    // Some drivers give GL ES only through EGL.
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    return glfwCreateWindow(size.x, size.y, GameIdentity().productName.c_str(), nullptr, nullptr);
}
}  // namespace

std::unique_ptr<Window> Window::Open(glm::ivec2 size, std::string& error, int samples) {
    glfwSetErrorCallback(KeepGlfwError);
    if (!HasDisplay() || !glfwInit()) {
        error = "no display to open a window on (" + (gLastGlfwError.empty() ? "DISPLAY is not set" : gLastGlfwError) +
                "); run with --headless to play without a window";
        return nullptr;
    }
    GLFWwindow* window = CreateEsWindow(size, samples);
    if (!window && samples > 0) window = CreateEsWindow(size, 0);
    if (!window) {
        error = "cannot open an OpenGL ES 2 window (" + gLastGlfwError + "); run with --headless to play without one";
        glfwTerminate();
        return nullptr;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    return std::unique_ptr<Window>(new Window(window));
}

Window::Window(GLFWwindow* window) : window_(window) {
    glfwSetWindowUserPointer(window_, this);
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
        Window* self = Owner(w);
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
        if ((key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) && action == GLFW_PRESS)
            Owner(w)->navigation_.push_back(Key::Confirm);
    });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
        if (focused == GLFW_FALSE) Owner(w)->LoseFocus();
    });
    glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
        if (iconified == GLFW_TRUE) Owner(w)->LoseFocus();
    });
    glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int, int) { Owner(w)->SyncFeedSizes(); });
}

Window::~Window() {
    glfwDestroyWindow(window_);
    glfwTerminate();
}

void Window::SetPointerFeed(PointerFeed* feed) {
    feed_ = feed;
    SyncFeedSizes();
}

void Window::SyncFeedSizes() {
    if (feed_) feed_->SetSizes(Size(), FramebufferSize());
}

void Window::PollEvents() { glfwPollEvents(); }
void Window::SwapBuffers() { glfwSwapBuffers(window_); }
bool Window::ShouldClose() const { return glfwWindowShouldClose(window_); }
double Window::Now() { return glfwGetTime(); }

bool Window::TakeEscape() {
    const bool pressed = escape_;
    escape_ = false;
    return pressed;
}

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
    SyncFeedSizes();
    return Size() == size;
}

}  // namespace schoolday::app
