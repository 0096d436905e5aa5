// What the player is told on screen, through the real program: a second
// copy of the game on a save already in use, and a days file with no day
// that can be played.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/GameProcess.h"

namespace schoolday::testing {
namespace {

namespace fs = std::filesystem;

class Notices : public ::testing::Test {
protected:
    Notices() : folder_(fs::temp_directory_path() / ("schoolday-notices-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~Notices() override { fs::remove_all(folder_); }

    static std::string Notice(DriveProcess& game) {
        game.Send("wait 0.6");
        const nlohmann::json panel = game.Send("get NoticeScreen");
        if (!panel["active"].get<bool>()) return "";
        return game.Send("get NoticeScreen/Panel/NoticeText")["components"]["Text"]["text"];
    }

    fs::path folder_;
};

// Two copies each watching a video once ended at 150 coins, not 200: the
// second's saves silently undid the first's. Now the second saves nothing
// and says so, and the first's coins are the ones on disk.
TEST_F(Notices, ASecondCopyOnASaveInUsePlaysFromMemoryAndSaysSoOnScreen) {
    const std::string store = (folder_ / "progress.sqlite").string();
    DriveProcess first({"--store", store, "--seed", "1"});
    EXPECT_EQ(Notice(first), "");
    DriveProcess second({"--store", store, "--seed", "2"});
    const std::string notice = Notice(second);
    EXPECT_NE(notice.find("Another copy of the game"), std::string::npos) << notice;
    EXPECT_EQ(second.Send("state")["coins"], 100) << "it reads the progress on the save";
    EXPECT_EQ(second.Quit(), 0);
    EXPECT_EQ(first.Quit(), 0);

    DriveProcess later({"--store", store});
    EXPECT_EQ(Notice(later), "");
    EXPECT_EQ(later.Quit(), 0);
}

TEST_F(Notices, ADaysFileWithNoPlayableDayFallsBackOnTheBuiltInDaysAndSaysSo) {
    for (const char* name : {"classes.json", "ads.json"})
        fs::copy_file(fs::path(SCHOOLDAY_SOURCE_DATA) / name, folder_ / name);
    std::ofstream(folder_ / "days.json") << R"({"days": [{"tasks": ["Nothing"]}]})";
    DriveProcess game({"--memory-store", "--content", folder_.string()});
    const std::string notice = Notice(game);
    EXPECT_NE(notice.find("built-in days are played instead"), std::string::npos) << notice;
    game.Send("waitfor AgeSelectionScreen 3.5");
    game.Send("click AgeSelectionScreen/ConfirmBtn");
    game.Send("click MainMenu/PlayBtn");
    game.Send("click ClassSelectionScreen/TakeJobBtn");
    game.Send("frames 1");
    EXPECT_TRUE(game.Send("click GamePlayScreen/TapToStartBtn")["ok"]);
    EXPECT_TRUE(game.Send("state")["task"].is_object()) << "a day is in play";
    EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace schoolday::testing
