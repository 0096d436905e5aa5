// Smooth edges: the renderer draws into a multisampled target of its own,
// resolved into the window, and a context that has none still draws the game.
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
double CommonestShareOfTheMenu(Window& window, render::Renderer& renderer, std::vector<std::uint8_t>* picture = nullptr) {
    Options options;
    options.memoryStore = true;
    options.seed = 1;
    GameSession session(options, false);
    WindowApp app(window, renderer, session);
    session.Runtime().Store().SetInt("FirstTimeEntry", 1);
    Driver driver(session);
    EXPECT_TRUE(driver.Execute("waitfor MainMenu 3.5").value("ok", false));
    // The first frame (the splash's) is drawn without the target; read the next.
    app.Present();
    glm::ivec2 size;
    const std::vector<std::uint8_t> pixels = app.Capture(size);
    std::map<std::uint32_t, int> counts;
    int most = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const std::uint32_t colour = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
        most = std::max(most, ++counts[colour]);
    }
    if (picture) *picture = pixels;
    return static_cast<double>(most) / static_cast<double>(size.x * size.y);
}

TEST(Multisampling, TheRendererDrawsWithFourSamplesAPixelIntoAWindowWithout) {
    std::string error;
    auto window = Window::Open({320, 180}, error);
    if (!window) GTEST_SKIP() << error;
    auto renderer = render::Renderer::Create(error, Window::kMultisamples);
    ASSERT_TRUE(renderer) << error;
    // The virtual display's software driver grants what is asked.
    EXPECT_EQ(renderer->Samples(), Window::kMultisamples);
    EXPECT_NE(renderer->SamplesNote().find("offscreen"), std::string::npos) << renderer->SamplesNote();
    EXPECT_LT(CommonestShareOfTheMenu(*window, *renderer), 0.5);
}

// Every way to end up without samples still draws the whole menu: a
// context without them, and a target the driver refuses (more samples than
// any driver has).
TEST(Multisampling, WithoutSamplesTheGameIsStillDrawn) {
    struct Case {
        const char* what;
        int windowSamples;
        int offscreenSamples;
    };
    for (const Case& c : {Case{"no samples anywhere", 0, 0}, Case{"a refused target", 0, 1024}}) {
        std::string error;
        auto window = Window::Open({320, 180}, error, c.windowSamples);
        if (!window) GTEST_SKIP() << error;
        auto renderer = render::Renderer::Create(error, c.offscreenSamples);
        ASSERT_TRUE(renderer) << c.what << ": " << error;
        EXPECT_LE(renderer->Samples(), 1) << c.what;
        EXPECT_EQ(renderer->SamplesNote().rfind("no multisampling", 0), 0u) << c.what << ": " << renderer->SamplesNote();
        EXPECT_LT(CommonestShareOfTheMenu(*window, *renderer), 0.5) << c.what;
    }
}

// A resized window gets a target of its new size: the read-back picture is
// the whole menu, edge to edge, not a corner of the old one.
TEST(Multisampling, AResizedWindowIsDrawnWholeThroughTheTarget) {
    std::string error;
    auto window = Window::Open({320, 180}, error);
    if (!window) GTEST_SKIP() << error;
    auto renderer = render::Renderer::Create(error, Window::kMultisamples);
    ASSERT_TRUE(renderer) << error;
    EXPECT_LT(CommonestShareOfTheMenu(*window, *renderer), 0.5);
    if (!window->Resize({400, 300})) GTEST_SKIP() << "the window system kept the old size";
    EXPECT_EQ(renderer->Samples(), Window::kMultisamples);
    std::vector<std::uint8_t> pixels;
    EXPECT_LT(CommonestShareOfTheMenu(*window, *renderer, &pixels), 0.5);
    // The far corner holds the menu's picture, not the black left where an
    // old, smaller target would not reach.
    const glm::ivec2 size = window->FramebufferSize();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.x) * size.y * 4);
    const std::size_t corner = (static_cast<std::size_t>(size.y - 1) * size.x + (size.x - 1)) * 4;
    EXPECT_GT(pixels[corner] + pixels[corner + 1] + pixels[corner + 2], 0);
}

}  // namespace
}  // namespace schoolday::app
