// The report card as a player sees it, on a new player's empty save and on
// a save twenty days into the career, in a small 4:3 window and a wide
// phone's: every text of it drawn inside its card and inside the window,
// none hidden, and the picture saved beside the other screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>
#include <string>
#include <unistd.h>

#include <glm/vec2.hpp>

#include "tests/support/CareerStore.h"
#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;

struct CardCase {
    glm::ivec2 size;
    bool twentyDays;
};

class ReportCard : public ::testing::TestWithParam<CardCase> {};

std::string Name(const CardCase& c) {
    return std::to_string(c.size.x) + "x" + std::to_string(c.size.y) + (c.twentyDays ? "-twenty-days" : "-empty");
}

TEST_P(ReportCard, ShowsEveryTextInsideItsCardAndTheWindow) {
    const CardCase& c = GetParam();
    const auto dir = std::filesystem::temp_directory_path() / ("schoolday-report-" + std::to_string(getpid()));
    std::vector<std::string> args{"--drive", "--seed", "2"};
    if (c.twentyDays)
        args.insert(args.end(), {"--store", SaveTwentyDays(dir / (Name(c) + ".sqlite")).string()});
    else
        args.push_back("--memory-store");
    WindowProcess game(args);
    Do(game, "resize " + std::to_string(c.size.x) + " " + std::to_string(c.size.y));
    if (c.twentyDays) {
        Do(game, "waitfor MainMenu 3.5");
    } else {
        Do(game, "waitfor AgeSelectionScreen 3.5");
        Do(game, "click AgeSelectionScreen/ConfirmBtn");
    }
    Do(game, "click MainMenu/ReportCardBtn");
    Do(game, "frames 2");
    Do(game, "screenshot " + (std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / ("report-card-" + Name(c) + ".png")).string());

    const PixelRect window{0, 0, static_cast<float>(c.size.x), static_cast<float>(c.size.y)};
    const PixelRect card =
        PanelInWindow(game, "MainMenu/ReportCardScreen/Card", "MainMenu/ReportCardScreen/Card/BackBtn");
    EXPECT_TRUE(window.Holds(card)) << "the card fits the window";
    std::map<std::string, std::string> shown;
    int texts = 0;
    const json drawn = Do(game, "texts");
    for (const json& text : drawn["texts"]) {
        const std::string path = text["path"];
        if (path.rfind("MainMenu/ReportCardScreen/", 0) != 0) continue;
        ++texts;
        shown[path] = text["text"];
        EXPECT_FALSE(text["covered"]) << path;
        EXPECT_TRUE(card.Holds(PixelRect::Of(text["words"]))) << path << " \"" << text["text"] << "\" leaves the card";
        EXPECT_GE(text["pixels"].get<float>(), 12.0f - 0.01f) << path << " is too small to read";
    }
    // The title, two figures, two captions, twenty day numbers, six task
    // names and six shares, and the back button's caption.
    EXPECT_EQ(texts, 1 + 2 + 2 + 20 + 6 + 6 + 1);
    const std::string card_ = "MainMenu/ReportCardScreen/Card/";
    EXPECT_EQ(shown[card_ + "DaysWorkedText"], c.twentyDays ? "Days worked: 20" : "Days worked: 0");
    EXPECT_EQ(shown[card_ + "CareerSalaryText"],
              "Career earnings: " + std::to_string(c.twentyDays ? kTwentyDaysEarnings : 0));
    EXPECT_EQ(shown[card_ + "FindCheater/ShareText"], c.twentyDays ? "100%" : "no calls yet");
    EXPECT_EQ(shown[card_ + "CheckPapersWithoutSprites/ShareText"], c.twentyDays ? "25%" : "no calls yet");

    Do(game, "click MainMenu/ReportCardScreen/Card/BackBtn");
    EXPECT_FALSE(Do(game, "get MainMenu/ReportCardScreen")["active"]);
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
}

INSTANTIATE_TEST_SUITE_P(Saves, ReportCard,
                         ::testing::Values(CardCase{{800, 600}, false}, CardCase{{800, 600}, true},
                                           CardCase{{2340, 1080}, false}, CardCase{{2340, 1080}, true}),
                         [](const ::testing::TestParamInfo<CardCase>& info) {
                             std::string name = Name(info.param);
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return "W" + name;
                         });

}  // namespace
}  // namespace schoolday::testing
