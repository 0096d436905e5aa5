// The window makes its GL ES context through EGL where it can and through
// GLX where it cannot; whichever it picks, the context draws.
#include <gtest/gtest.h>

#include <vector>

#include "app/Window.h"
#include "render/Gl.h"

namespace schoolday::app {
namespace {

// Clears the window to a colour and reads the middle pixel back.
std::vector<std::uint8_t> ClearAndRead(Window& window, float r, float g, float b) {
    const glm::ivec2 size = window.FramebufferSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<std::uint8_t> pixel(4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

struct ContextCase {
    const char* name;
    Window::ContextOrder order;
    std::vector<Window::ContextApi> allowed;
};

class ContextChoiceTest : public ::testing::TestWithParam<ContextCase> {};

TEST_P(ContextChoiceTest, PicksOneContextApiAndDrawsThroughIt) {
    const ContextCase& c = GetParam();
    std::string error;
    const std::unique_ptr<Window> window = Window::Open({64, 48}, error, Window::kMultisamples, c.order);
    if (!window) GTEST_SKIP() << error;
    EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), window->Context()), c.allowed.end())
        << "picked " << window->ContextApiName();
    EXPECT_EQ(ClearAndRead(*window, 1.0f, 0.0f, 0.0f), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(ClearAndRead(*window, 0.0f, 0.0f, 1.0f), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    window->SwapBuffers();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ContextChoiceTest,
    ::testing::Values(ContextCase{"EglFirst", Window::ContextOrder::EglThenGlx,
                                  {Window::ContextApi::Egl, Window::ContextApi::Glx}},
                      ContextCase{"GlxAlone", Window::ContextOrder::GlxOnly, {Window::ContextApi::Glx}}),
    [](const ::testing::TestParamInfo<ContextCase>& info) { return std::string(info.param.name); });

// On a machine whose EGL works (Mesa's does, under Xvfb too) the game takes it.
TEST(ContextChoice, TakesEglWhereItWorks) {
    std::string error;
    const std::unique_ptr<Window> window = Window::Open({64, 48}, error);
    if (!window) GTEST_SKIP() << error;
    EXPECT_STREQ(window->ContextApiName(), "EGL");
}

}  // namespace
}  // namespace schoolday::app
