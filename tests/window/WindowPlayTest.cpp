// The windowed game, driven through its automation commands on a virtual
// display, from the splash into a day and its pause menu. Every screen is
// saved as a screenshot (kept as build artefacts) and must show a picture
// that is neither one flat colour nor the same as the screen before it, and
// every button on it must lie inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <glm/vec2.hpp>

#include "tests/render/PngReader.h"
#include "tests/support/GameProcess.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;

class WindowedGame : public ::testing::Test {
protected:
    json Do(WindowProcess& game, const std::string& command) {
        json answer = game.Send(command);
        EXPECT_TRUE(answer.value("ok", false)) << command << " -> " << answer.dump();
        return answer;
    }

    // Saves the screen as `name` and checks its picture against the last one.
    void Shot(WindowProcess& game, glm::ivec2 size, const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(SCHOOLDAY_SCREENSHOTS) /
                                           (std::to_string(size.x) + "x" + std::to_string(size.y) + "-" + name + ".png");
        const json answer = Do(game, "screenshot " + file.string());
        Picture picture;
        std::string error;
        ASSERT_TRUE(ReadPngFile(file, picture, error)) << name << ": " << error;
        EXPECT_EQ(picture.width, size.x) << name;
        EXPECT_EQ(picture.height, size.y) << name;
        EXPECT_FALSE(OneColour(picture)) << name << " is blank: one colour all over";
        EXPECT_NE(picture.rgba, last_.rgba) << name << " looks exactly like the screen before it";
        last_ = std::move(picture);
        ExpectButtonsInside(game, size, name);
    }

    void ExpectButtonsInside(WindowProcess& game, glm::ivec2 size, const std::string& name) {
        const json answer = Do(game, "buttons");
        EXPECT_EQ(answer["screen"], json::array({size.x, size.y})) << name;
        for (const json& button : answer["buttons"]) {
            const json& r = button["rect"];
            const bool inside = r[0] >= -0.5 && r[1] >= -0.5 && r[2] <= size.x + 0.5 && r[3] <= size.y + 0.5;
            EXPECT_TRUE(inside) << name << ": " << button["path"] << " at " << r << " leaves the " << size.x << "x"
                                << size.y << " window";
        }
    }

    // A frame drawn twice over leaves the clock, the camera and the UI as they were.
    void ExpectDrawingChangesNothing(WindowProcess& game) {
        const json clockBefore = Do(game, "state");
        const json cameraBefore = Do(game, "get Level_1/GamePlayCam");
        const json buttonBefore = Do(game, "get GamePlayScreen/PauseBtn");
        Do(game, "screenshot " + (std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / "scratch.png").string());
        Do(game, "screenshot " + (std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / "scratch.png").string());
        const json clockAfter = Do(game, "state");
        EXPECT_EQ(clockAfter["frame"], clockBefore["frame"]);
        EXPECT_EQ(clockAfter["time"], clockBefore["time"]);
        EXPECT_EQ(Do(game, "get Level_1/GamePlayCam"), cameraBefore);
        EXPECT_EQ(Do(game, "get GamePlayScreen/PauseBtn"), buttonBefore);
        std::filesystem::remove(std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / "scratch.png");
    }

    static bool OneColour(const Picture& picture) {
        for (std::size_t i = 4; i < picture.rgba.size(); i += 4)
            if (std::equal(picture.rgba.begin(), picture.rgba.begin() + 4, picture.rgba.begin() + static_cast<long>(i)) ==
                false)
                return false;
        return true;
    }

    void PlayIntoAPausedDay(glm::ivec2 size) {
        WindowProcess game({"--drive", "--memory-store", "--seed", "1"});
        if (size != glm::ivec2(1280, 720)) Do(game, "resize " + std::to_string(size.x) + " " + std::to_string(size.y));
        Do(game, "frames 2");
        Shot(game, size, "01-splash");
        Do(game, "waitfor AgeSelectionScreen 3.5");
        Shot(game, size, "02-age-question");
        Do(game, "click AgeSelectionScreen/ConfirmBtn");
        Shot(game, size, "03-main-menu");
        Do(game, "click MainMenu/PlayBtn");
        Shot(game, size, "04-class-selection");
        Do(game, "click ClassSelectionScreen/TakeJobBtn");
        Do(game, "frames 2");
        Shot(game, size, "05-day-start");
        Do(game, "click GamePlayScreen/TapToStartBtn");
        Do(game, "wait 1");
        Shot(game, size, "06-in-class");
        ExpectDrawingChangesNothing(game);
        // Escape goes through the window's own input, as the player's key does.
        Do(game, "key escape");
        EXPECT_EQ(Do(game, "state")["gameState"], "LevelPaused");
        Shot(game, size, "07-paused");
        Do(game, "click GamePlayScreen/PauseMenu/ResumetBtn");
        Do(game, "frames 2");
        EXPECT_EQ(Do(game, "state")["gameState"], "GamePlay");
        Shot(game, size, "08-resumed");
        EXPECT_EQ(game.Quit(), 0) << game.Stderr();
    }

private:
    Picture last_;
};

TEST_F(WindowedGame, PlaysFromTheSplashIntoADayAndPausesOnEscapeAt1280x720) { PlayIntoAPausedDay({1280, 720}); }

TEST_F(WindowedGame, KeepsEveryScreenAndButtonInsideAn800x600Window) { PlayIntoAPausedDay({800, 600}); }

TEST(WindowlessStart, SaysInOneLineThatThereIsNoDisplayAndNamesHeadless) {
    WindowProcess game({"--memory-store"}, /*unsetDisplay=*/true);
    EXPECT_NE(game.Wait(), 0);
    const std::string said = game.Stderr();
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace schoolday::testing
