// The first run and the next, through the real program and a real save file.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/GameProcess.h"

namespace schoolday::testing {

namespace {
// Returns a path where no file exists yet: the directory is made if needed, and a file left there
// under the same name is removed. Callers delete the whole parent directory when they finish.
std::filesystem::path FreshStorePath(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("schoolday-e2e-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    std::filesystem::remove(path);
    return path;
}
}  // namespace

TEST(FirstRun, AsksTheAgeOnceAndGoesStraightToTheMenuNextTime) {
    const auto store = FreshStorePath("progress.sqlite");
    {
        // The block ends this process before the second one opens the same save file, so what the
        // second reads must have come from the file.
        DriveProcess game({"--store", store.string(), "--seed", "3"});
        EXPECT_EQ(game.Send("state")["gameState"], "SplashScreen");
        game.Send("wait 3");
        EXPECT_EQ(game.Send("state")["gameState"], "SplashScreen");
        // The splash screen is still up after 3 seconds and has to give way to the age question
        // within the next 0.1.
        EXPECT_TRUE(game.Send("waitfor AgeSelectionScreen 0.1")["ok"]);
        EXPECT_TRUE(game.Send("click AgeSelectionScreen/ConfirmBtn")["ok"]);
        const auto state = game.Send("state");
        EXPECT_EQ(state["store"]["FirstTimeEntry"], 1);
        EXPECT_EQ(state["gameState"], "MainMenu");
        EXPECT_EQ(state["screens"], nlohmann::json::array({"MainMenu"}));
        EXPECT_EQ(game.Quit(), 0);
    }
    {
        DriveProcess game({"--store", store.string()});
        EXPECT_EQ(game.Send("state")["store"]["FirstTimeEntry"], 1);
        // The limit is the same 3 + 0.1 seconds as in the first run, but now the menu follows the
        // splash screen directly.
        EXPECT_TRUE(game.Send("waitfor MainMenu 3.1")["ok"]);
        const auto state = game.Send("state");
        EXPECT_EQ(state["gameState"], "MainMenu");
        EXPECT_EQ(state["previousState"], "SplashScreen");
        EXPECT_EQ(game.Quit(), 0);
    }
    std::filesystem::remove_all(store.parent_path());
}

TEST(FirstRun, ADamagedSaveFileStartsFromTheBeginningWithoutACrash) {
    const auto store = FreshStorePath("damaged.sqlite");
    {
        std::FILE* f = std::fopen(store.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("this is not a save file at all, just some bytes that got in the way", f);
        std::fclose(f);
    }
    DriveProcess game({"--store", store.string()});
    const auto state = game.Send("state");
    // Nothing is taken over from the damaged file: the store reads as empty, and the age question
    // comes up as on a first run.
    EXPECT_EQ(state["store"], nlohmann::json::object());
    // Set once an error line in the log contains the save file's name; errors about other things
    // do not count.
    bool named = false;
    for (const auto& line : state["log"])
        named |= line["level"] == "error" && line["text"].get<std::string>().find(store.filename().string()) != std::string::npos;
    EXPECT_TRUE(named) << state["log"];
    EXPECT_TRUE(game.Send("waitfor AgeSelectionScreen 3.5")["ok"]);
    EXPECT_EQ(game.Quit(), 0);
    std::filesystem::remove_all(store.parent_path());
}

TEST(FirstRun, BadCommandsAreAnsweredAndTheGameGoesOn) {
    DriveProcess game({"--memory-store"});
    // An unknown command, a negative count, a word in place of a number, and two commands without
    // their argument.
    for (const char* bad : {"fly away", "frames -3", "wait soon", "get", "click"}) {
        const auto answer = game.Send(bad);
        EXPECT_FALSE(answer["ok"]) << bad;
        EXPECT_TRUE(answer["error"].is_string()) << bad;
    }
    // A valid command after the bad ones shows that the process still runs and that answers still
    // line up with commands.
    EXPECT_TRUE(game.Send("frames 1")["ok"]);
    EXPECT_EQ(game.Quit(), 0);
}

}  // namespace schoolday::testing
