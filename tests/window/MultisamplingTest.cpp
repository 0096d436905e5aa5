// Smooth edges: the window asks for multisampled pixels, and a context that
// has none still draws the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "app/Window.h"
#include "app/WindowApp.h"
#include "render/Renderer.h"

namespace schoolday::app {
namespace {

// The drawn game after the main menu's staff room comes up, and the share
// of its pixels that have its most common colour.
double CommonestShareOfTheMenu(Window& window, render::Renderer& renderer) {
    Options options;
    options.memoryStore = true;
    options.seed = 1;
    GameSession session(options, false);
    WindowApp app(window, renderer, session);
    session.Runtime().Store().SetInt("FirstTimeEntry", 1);
    Driver driver(session);
    EXPECT_TRUE(driver.Execute("waitfor MainMenu 3.5").value("ok", false));
    app.Present();
    const glm::ivec2 size = window.FramebufferSize();
    const std::vector<std::uint8_t> pixels = renderer.ReadPixels(size);
    std::map<std::uint32_t, int> counts;
    int most = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const std::uint32_t colour = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
        most = std::max(most, ++counts[colour]);
    }
    return static_cast<double>(most) / static_cast<double>(size.x * size.y);
}

TEST(Multisampling, TheWindowAsksForFourSamplesAPixel) {
    std::string error;
    auto window = Window::Open({320, 180}, error);
    if (!window) GTEST_SKIP() << error;
    auto renderer = render::Renderer::Create(error);
    ASSERT_TRUE(renderer) << error;
    // The virtual display's software driver grants what is asked.
    EXPECT_EQ(renderer->Samples(), Window::kMultisamples);
    EXPECT_LT(CommonestShareOfTheMenu(*window, *renderer), 0.5);
}

TEST(Multisampling, AContextWithoutSamplesStillDrawsTheGame) {
    std::string error;
    auto window = Window::Open({320, 180}, error, 0);
    if (!window) GTEST_SKIP() << error;
    auto renderer = render::Renderer::Create(error);
    ASSERT_TRUE(renderer) << error;
    EXPECT_LE(renderer->Samples(), 1);
    EXPECT_LT(CommonestShareOfTheMenu(*window, *renderer), 0.5);
}

}  // namespace
}  // namespace schoolday::app
