/*
 * Checks how InputState turns presses, releases and look movements into values that are read once
 * a frame. Down and up edges and the axis sums last until EndFrame, while the held state outlives
 * it and ends with the release. The last test leaves that call to Runtime::Tick; the others make
 * it themselves.
 */
#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"

namespace platform {
namespace {

TEST(Input, APressLastsOneFrameAsDownAndStaysHeldUntilReleased) {
    InputState input;
    input.PointerPress({100, 50});
    EXPECT_TRUE(input.PointerDownThisFrame());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 50));
    input.EndFrame();
    EXPECT_FALSE(input.PointerDownThisFrame());
    EXPECT_TRUE(input.PointerHeld());

    input.PointerRelease({120, 60});
    EXPECT_TRUE(input.PointerUpThisFrame());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(120, 60));
    input.EndFrame();
    EXPECT_FALSE(input.PointerUpThisFrame());
}

TEST(Input, RepeatedPressesOrStrayReleasesMakeNoExtraEdges) {
    InputState input;
    // A release with nothing held makes no up edge, so code waiting for a lift is not set off by
    // it.
    input.PointerRelease({10, 10});
    EXPECT_FALSE(input.PointerUpThisFrame());
    input.PointerPress({10, 10});
    input.EndFrame();
    // The pointer is still held, so this press moves the position but makes no second down edge.
    input.PointerPress({20, 20});
    EXPECT_FALSE(input.PointerDownThisFrame());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(20, 20));
}

TEST(Input, APressSaysWhetherAFingerOrTheMouseMadeItUntilTheNextPress) {
    InputState input;
    EXPECT_EQ(input.Kind(), PointerKind::Mouse);
    input.PointerPress({10, 10}, PointerKind::Touch);
    // A stray second press while held changes nothing.
    input.PointerPress({12, 10});
    // The stray press named no kind, which stands for the mouse, so Touch here shows that it did
    // not replace the first.
    EXPECT_EQ(input.Kind(), PointerKind::Touch);
    input.PointerRelease({20, 10});
    EXPECT_TRUE(input.PointerUpThisFrame());
    // The kind must still be readable in the frame of the release, where a finger's lift and a
    // mouse's are told apart.
    EXPECT_EQ(input.Kind(), PointerKind::Touch);
    input.EndFrame();
    input.PointerPress({10, 10});
    EXPECT_EQ(input.Kind(), PointerKind::Mouse);
}

TEST(Input, LookAxesAddUpWithinAFrameAndClearAtItsEnd) {
    InputState input;
    input.AddAxis("Mouse X", 2.5f);
    input.AddAxis("Mouse X", -1.0f);
    input.AddAxis("Mouse Y", 4.0f);
    input.AddAxis("Scroll", 9.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), 4.0f);
    // Just the two look axes are kept; another name reads as 0 even in the frame it was added.
    EXPECT_EQ(input.GetAxis("Scroll"), 0.0f);
    input.EndFrame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input.GetAxis("Mouse Y"), 0.0f);
}

TEST(Input, TheRuntimeEndsTheInputFrameAfterEachTick) {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    Runtime runtime(std::move(options));
    // Fed in before the tick, so that the tick has a down edge and an axis sum to clear at its
    // end.
    runtime.Input().PointerPress({5, 5});
    runtime.Input().AddAxis("Mouse Y", 1.0f);
    runtime.Tick(1.0 / 60.0);
    EXPECT_FALSE(runtime.Input().PointerDownThisFrame());
    EXPECT_TRUE(runtime.Input().PointerHeld());
    EXPECT_EQ(runtime.Input().GetAxis("Mouse Y"), 0.0f);
}

}  // namespace
}  // namespace platform
