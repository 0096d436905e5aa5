// A save from before the career was recorded: the real program opens it,
// shows a report card of zeros beside the days it holds, logs no error,
// and records the career from the next finished task on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "tests/support/Driving.h"

namespace schoolday::testing {

TEST(OldStore, OpensWithTheCareerRecordAtZeroAndNoError) {
    const auto dir = std::filesystem::temp_directory_path() / ("schoolday-old-store-" + std::to_string(getpid()));
    DriveProcess game({"--store", SaveAtDay(dir, 5).string(), "--seed", "4"});
    Do(game, "waitfor MainMenu 3.5");
    Do(game, "click MainMenu/ReportCardBtn");
    auto text = [&](const std::string& path) {
        return Do(game, "get MainMenu/ReportCardScreen/Card/" + path)["components"]["Text"]["text"].get<std::string>();
    };
    EXPECT_EQ(text("DaysWorkedText"), "Days worked: 5");
    EXPECT_EQ(text("CareerSalaryText"), "Career earnings: 0");
    EXPECT_EQ(text("HallMonitor/ShareText"), "no calls yet");
    Do(game, "click MainMenu/ReportCardScreen/Card/BackBtn");
    Do(game, "click MainMenu/PlayBtn");
    Do(game, "frames 2");
    EXPECT_EQ(Do(game, "get ClassSelectionScreen/CareerSalaryText")["components"]["Text"]["text"], "Career earnings: 0");
    EXPECT_EQ(Do(game, "get ClassSelectionScreen/DayText")["components"]["Text"]["text"], "Day 6 of 20");
    const nlohmann::json state = Do(game, "state");
    for (const auto& line : state["log"])
        EXPECT_NE(line["level"], "error") << line["text"];
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
}

}  // namespace schoolday::testing
