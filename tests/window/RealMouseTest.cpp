// The window's own mouse callbacks, fed real X input by xdotool on the
// virtual display: a drag turns the classroom view, and by just as much as
// the same drag made through the automation's `pointer` command.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;

bool HaveXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

// Runs xdotool on the test's display and gives the window a moment to
// receive what it sent; the game reads its events after each command.
void Xdotool(const std::string& arguments) {
    ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

class RealMouse : public ::testing::Test {
protected:
    // The first day opens with the test, its view the player's to turn.
    void StartTheTest(WindowProcess& game) {
        for (const char* command : {"waitfor AgeSelectionScreen 3.5", "click AgeSelectionScreen/ConfirmBtn",
                                    "click MainMenu/PlayBtn", "click ClassSelectionScreen/TakeJobBtn",
                                    "click GamePlayScreen/TapToStartBtn", "wait 3"})
            Do(game, command);
    }
    float ViewTurn(WindowProcess& game) {
        return Do(game, "get Level_1/GamePlayCam")["components"]["SmoothMouseLook"]["rotationX"].get<float>();
    }
};

// 300 px of the 1280 px window is 300 / 1280 × 12 look units of 15° each.
TEST_F(RealMouse, ADragTurnsTheViewAsFarAsAPointerDragDoes) {
    if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    WindowProcess game({"--drive", "--memory-store", "--seed", "1"});
    StartTheTest(game);
    const float start = ViewTurn(game);

    Xdotool("search --sync --name '^Schoolday$' windowfocus --sync mousemove --window %1 500 360");
    Do(game, "frames 1");
    Xdotool("mousedown 1");
    Do(game, "frames 1");
    for (int x = 530; x <= 800; x += 30) {
        Xdotool("mousemove_relative -- 30 0");
        Do(game, "frames 1");
    }
    Xdotool("mouseup 1");
    Do(game, "frames 60");
    const float byMouse = ViewTurn(game) - start;
    EXPECT_NEAR(byMouse, 300.0f / 1280.0f * 12.0f * 15.0f, 0.05f);

    Do(game, "pointer 800 360 down");
    for (int x = 770; x >= 500; x -= 30) Do(game, "pointer " + std::to_string(x) + " 360 move");
    Do(game, "pointer 500 360 up");
    Do(game, "frames 60");
    EXPECT_NEAR(ViewTurn(game) - start, 0.0f, 0.05f) << "the pointer's drag back undoes the mouse's";
    EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace schoolday::testing
