// The pause conventions in a window, through the window's own input: Escape
// toggles pause, a lost focus or a minimised window pauses and saves, and
// Home asks before the day is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;

class PauseKeys : public ::testing::Test {
protected:
    std::string GameState(WindowProcess& game) { return Do(game, "state")["gameState"]; }
    // From a fresh start into the first day, tapped to start.
    void StartADay(WindowProcess& game) {
        Do(game, "waitfor AgeSelectionScreen 3.5");
        Do(game, "click AgeSelectionScreen/ConfirmBtn");
        Do(game, "click MainMenu/PlayBtn");
        Do(game, "click ClassSelectionScreen/TakeJobBtn");
        Do(game, "frames 2");
        Do(game, "click GamePlayScreen/TapToStartBtn");
        ASSERT_EQ(GameState(game), "GamePlay");
    }
};

TEST_F(PauseKeys, EscapeTogglesPauseAndClosesHomesQuestionFirst) {
    WindowProcess game({"--drive", "--memory-store", "--seed", "1"});
    StartADay(game);
    Do(game, "key escape");
    EXPECT_EQ(GameState(game), "LevelPaused");
    Do(game, "key escape");
    EXPECT_EQ(GameState(game), "GamePlay");
    EXPECT_EQ(Do(game, "state")["timeScale"], 1.0);

    Do(game, "key escape");
    Do(game, "click GamePlayScreen/PauseMenu/HomeBtn");
    EXPECT_TRUE(Do(game, "get GamePlayScreen/PauseMenu/HomeConfirm")["active"]);
    Do(game, "screenshot " + (std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / "1280x720-paused-home-question.png").string());
    // Back out of the question, then out of the pause.
    Do(game, "key escape");
    EXPECT_FALSE(Do(game, "get GamePlayScreen/PauseMenu/HomeConfirm")["active"]);
    EXPECT_EQ(GameState(game), "LevelPaused");
    Do(game, "key escape");
    EXPECT_EQ(GameState(game), "GamePlay");

    Do(game, "key escape");
    Do(game, "click GamePlayScreen/PauseMenu/HomeBtn");
    Do(game, "click GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn");
    EXPECT_EQ(GameState(game), "SplashScreen");
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
}

TEST_F(PauseKeys, EscapeClosesAnOpenListAndGoesNoFurther) {
    WindowProcess game({"--drive", "--memory-store"});
    Do(game, "waitfor AgeSelectionScreen 3.5");
    const std::string list = "AgeSelectionScreen/AgeSelectionDropDown";
    Do(game, "click " + list);
    ASSERT_TRUE(Do(game, "get " + list)["components"]["Dropdown"]["open"].get<bool>());
    Do(game, "key escape");
    EXPECT_FALSE(Do(game, "get " + list)["components"]["Dropdown"]["open"].get<bool>());
    EXPECT_EQ(GameState(game), "AgeSelectionScreen");
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
}

TEST_F(PauseKeys, LosingTheFocusOrMinimisingPausesADay) {
    WindowProcess game({"--drive", "--memory-store", "--seed", "1"});
    // Outside a day there is no pause to go to.
    Do(game, "waitfor AgeSelectionScreen 3.5");
    Do(game, "focus lost");
    EXPECT_EQ(GameState(game), "AgeSelectionScreen");
    Do(game, "click AgeSelectionScreen/ConfirmBtn");
    Do(game, "click MainMenu/PlayBtn");
    Do(game, "click ClassSelectionScreen/TakeJobBtn");
    Do(game, "frames 2");
    Do(game, "click GamePlayScreen/TapToStartBtn");

    for (const char* how : {"lost", "minimised"}) {
        Do(game, std::string("focus ") + how);
        EXPECT_EQ(GameState(game), "LevelPaused") << how;
        EXPECT_TRUE(Do(game, "get GamePlayScreen/PauseMenu")["active"]) << how;
        // A second loss while paused leaves the menu as it is.
        Do(game, "focus lost");
        Do(game, "key escape");
        EXPECT_EQ(GameState(game), "GamePlay") << how;
    }
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
}

// The class list's unlock marks are written without a flush; a lost focus
// makes them durable, as a second program reading the save file sees.
TEST_F(PauseKeys, LosingTheFocusSavesWhatIsHeld) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("schoolday-focus-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(saves);
    WindowProcess game({"--drive", "--store", saves.string(), "--seed", "1"});
    Do(game, "waitfor AgeSelectionScreen 3.5");
    Do(game, "click AgeSelectionScreen/ConfirmBtn");
    Do(game, "click MainMenu/PlayBtn");
    Do(game, "frames 1");
    ASSERT_EQ(Do(game, "state")["store"].value("UnlockedCharacter0", 0), 1);
    auto onDisk = [&saves] {
        DriveProcess reader({"--store", saves.string()});
        const json store = reader.Send("state")["store"];
        reader.Quit();
        return store.value("UnlockedCharacter0", 0);
    };
    EXPECT_EQ(onDisk(), 0) << "held until a save point";
    Do(game, "focus lost");
    EXPECT_EQ(onDisk(), 1);
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
    std::filesystem::remove(saves);
}

}  // namespace
}  // namespace schoolday::testing
