// What the player judges, photographed in a window: the answer a student
// shows in the question round, with the rectangle the game reports for it
// (still in sight once judged), the drawing on its card, a paper of picture answers and a hallway card.
// Each shot is kept under build/screenshots as task-NAME.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/render/PngReader.h"
#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

int Channel(std::uint32_t pixel, int c) { return static_cast<int>((pixel >> (24 - 8 * c)) & 0xFF); }
int Brightness(std::uint32_t pixel) { return (Channel(pixel, 0) + Channel(pixel, 1) + Channel(pixel, 2)) / 3; }

class TaskShots : public ::testing::Test {
protected:
    std::unique_ptr<WindowProcess> GameOnDay(int day) {
        const fs::path dir = fs::path(SCHOOLDAY_SCREENSHOTS) / ("task-store-" + std::to_string(day));
        auto game = std::make_unique<WindowProcess>(
            std::vector<std::string>{"--drive", "--store", SaveAtDay(dir, day).string(), "--seed", "3"});
        Do(*game, "waitfor MainMenu 3.5");
        Do(*game, "click MainMenu/PlayBtn");
        Do(*game, "click ClassSelectionScreen/TakeJobBtn");
        Do(*game, "frames 2");
        Do(*game, "click GamePlayScreen/TapToStartBtn");
        return game;
    }
    Picture Shot(WindowProcess& game, const std::string& name) {
        const fs::path file = fs::path(SCHOOLDAY_SCREENSHOTS) / ("task-" + name + ".png");
        Do(game, "screenshot " + file.string());
        Picture picture;
        std::string error;
        EXPECT_TRUE(ReadPngFile(file, picture, error)) << name << ": " << error;
        return picture;
    }
};

// Within the reported rectangle the picture's plate is light and its words
// or lines are dark: both show, so nothing lies over it.
TEST_F(TaskShots, TheAnswerBeingJudgedIsWholeInsideTheRectangleTheGameReports) {
    auto game = GameOnDay(3);  // opens with the question round
    json task = WaitForTask(*game, [](const json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); },
                            8, "hands up");
    for (const json& hand : task["handsUp"]) {
        if (!Do(*game, "state")["task"].value("chooseStudent", false)) break;
        game->Send("tap " + hand.get<std::string>());
    }
    task = WaitForTask(*game, [](const json& t) { return t["answer"].is_object(); }, 3, "an answer");
    const Picture shot = Shot(*game, "answer");
    ASSERT_TRUE(task["answer"].is_object());
    EXPECT_GE(task["answer"]["visible"].get<double>(), 0.98);
    const PixelRect rect = PixelRect::Of(task["answer"]["rect"]);
    EXPECT_GE(rect.y1 - rect.y0, 96.0f);
    int light = 0, dark = 0, total = 0;
    for (int y = static_cast<int>(shot.height - rect.y1) + 1; y < static_cast<int>(shot.height - rect.y0) - 1; ++y)
        for (int x = static_cast<int>(rect.x0) + 1; x < static_cast<int>(rect.x1) - 1; ++x, ++total) {
            const int b = Brightness(shot.Pixel(x, y));
            light += b > 200 ? 1 : 0;
            dark += b < 110 ? 1 : 0;
        }
    ASSERT_GT(total, 0);
    EXPECT_GT(static_cast<double>(light) / total, 0.3) << "the picture's light ground";
    EXPECT_GT(static_cast<double>(dark) / total, 0.02) << "the answer's marks";

    // Judged, the answer stays in sight beside the verdict and the line that
    // says why, at every window shape.
    Do(*game, "click " + task["buttons"]["yes"]["path"].get<std::string>());
    Do(*game, "frames 12");
    for (const char* size : {"800 600", "2340 1080", "1280 720"}) {
        SCOPED_TRACE(size);
        Do(*game, std::string("resize ") + size);
        const json judged = Do(*game, "state")["task"];
        ASSERT_TRUE(judged["answer"].is_object());
        EXPECT_GE(judged["answer"]["visible"].get<double>(), 0.98);
    }
    EXPECT_EQ(game->Quit(), 0) << game->Stderr();
}

TEST_F(TaskShots, TheDrawingFillsItsCardAndThePaperAnswersAreLargeEnough) {
    struct Case {
        int day;
        const char* name;
        float leastShareOfCard;
    };
    // Day 1 opens with a drawing, day 5 with picture answers.
    for (const Case& c : {Case{1, "drawing", 0.45f}, Case{5, "paper", 0.15f}}) {
        SCOPED_TRACE(c.name);
        auto game = GameOnDay(c.day);
        const json task = WaitForTask(*game, [](const json& t) { return t.contains("rows"); }, 4, "the work");
        Shot(*game, c.name);
        const std::string screen = task["screen"];
        const json card = Do(*game, "get " + screen + "/PaperCanvas")["components"]["Image"];
        const json picture =
            Do(*game, "get " + screen + "/PaperCanvas/paperCheckQuestions/QuestionImage")["components"]["RawImage"];
        const float cardHeight = card["size"][1], pictureHeight = picture["size"][1];
        EXPECT_GE(pictureHeight / cardHeight, c.leastShareOfCard);
        // UI units are pixels at 1280x720.
        EXPECT_GE(pictureHeight, 96.0f);
        EXPECT_EQ(game->Quit(), 0) << game->Stderr();
    }
}

TEST_F(TaskShots, TheHallwayCardAndTheHandIn) {
    auto hall = GameOnDay(2);  // opens in the hallway
    WaitForTask(*hall, [](const json& t) { return t.contains("rightDecision"); }, 6, "a hallway card");
    Shot(*hall, "hallway-card");
    EXPECT_EQ(hall->Quit(), 0) << hall->Stderr();
    auto papers = GameOnDay(5);
    Do(*papers, "wait 0.5");
    Shot(*papers, "hand-in");
    EXPECT_EQ(papers->Quit(), 0) << papers->Stderr();
}

}  // namespace
}  // namespace schoolday::testing
