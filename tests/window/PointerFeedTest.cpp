// The window's pointer reaches the game in its screen pixels, and dragging
// turns the view by the same amount at any window size.
#include <gtest/gtest.h>

#include "app/WindowInput.h"

namespace schoolday::app {
namespace {

// Drives a PointerFeed by hand and reads the outcome from the InputState it was built on, so no
// window is needed. SetSizes comes first in each test, as it supplies the window and framebuffer
// sizes that later positions are converted with.
TEST(PointerFeed, FlipsTheWindowsTopLeftOriginToBottomLeftPixels) {
    platform::InputState input;
    PointerFeed feed(input);
    feed.SetSizes({1280, 720}, {1280, 720});
    feed.Press({100, 20});
    EXPECT_TRUE(input.PointerDownThisFrame());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 700));
    feed.Release({100, 20});
    EXPECT_TRUE(input.PointerUpThisFrame());
}

TEST(PointerFeed, ScalesWindowCoordinatesToFramebufferPixelsOnDenseScreens) {
    platform::InputState input;
    PointerFeed feed(input);
    feed.SetSizes({640, 360}, {1280, 720});
    feed.Move({320, 90});
    // Both axes double: x = 320 * 2 = 640, and y = 720 - 90 * 2 = 540 after the flip.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(640, 540));
}

TEST(PointerFeed, DraggingFeedsTheLookAxesOnlyWhileTheButtonIsHeld) {
    platform::InputState input;
    PointerFeed feed(input);
    feed.SetSizes({1280, 720}, {1280, 720});
    feed.Move({600, 300});
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    feed.Press({600, 300});
    // Right and up on the screen: window y shrinks going up.
    feed.Move({728, 236});
    // The drag is 128 pixels right and 300 - 236 = 64 up. Both are divided by the window's width,
    // so a pixel turns the view equally in either direction.
    EXPECT_NEAR(input.GetAxis("Mouse X"), 128.0f / 1280.0f * PointerFeed::kAxisPerWindowWidth, 1e-5f);
    EXPECT_NEAR(input.GetAxis("Mouse Y"), 64.0f / 1280.0f * PointerFeed::kAxisPerWindowWidth, 1e-5f);
    // Frames are closed around the release so that the drag's own axis values are not mistaken for
    // an effect of the last move.
    input.EndFrame();
    feed.Release({728, 236});
    input.EndFrame();
    feed.Move({900, 100});
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input.GetAxis("Mouse Y"), 0.0f);
}

TEST(PointerFeed, ADragAcrossTheWholeWindowTurnsAsFarAtAnySize) {
    for (glm::vec2 size : {glm::vec2(800, 600), glm::vec2(1920, 1080)}) {
        platform::InputState input;
        PointerFeed feed(input);
        feed.SetSizes(size, size);
        feed.Press({0, size.y / 2});
        feed.Move({size.x, size.y / 2});
        EXPECT_NEAR(input.GetAxis("Mouse X"), PointerFeed::kAxisPerWindowWidth, 1e-4f) << size.x;
    }
}

}  // namespace
}  // namespace schoolday::app
