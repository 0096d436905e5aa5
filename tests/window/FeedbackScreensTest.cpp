// The screens that tell the player what to do and how they did, in the
// window on a virtual display: the opening line of each task, the catch
// count, marked paper rows and a bad verdict, the hallway verdicts, the
// question verdict, and the completion screens' scores. Each is saved as a
// screenshot next to the other window tests' and must not be blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/render/PngReader.h"
#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;

// The game is a local of each test body, so its process has been waited for before this destructor
// deletes the save directory.
class FeedbackScreens : public ::testing::Test {
protected:
    ~FeedbackScreens() override { std::filesystem::remove_all(SaveDir()); }

    static std::filesystem::path SaveDir() {
        return std::filesystem::temp_directory_path() / ("schoolday-feedback-window-" + std::to_string(getpid()));
    }
    static std::filesystem::path SaveAtDay(int storedDay) {
        // The qualification is needed: an unqualified call would find this one-argument member and
        // not the shared helper.
        return schoolday::testing::SaveAtDay(SaveDir(), storedDay);
    }

    void Shot(WindowProcess& game, const std::string& name) {
        const auto file = std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / ("1280x720-feedback-" + name + ".png");
        Do(game, "screenshot " + file.string());
        Picture picture;
        std::string error;
        ASSERT_TRUE(ReadPngFile(file, picture, error)) << name << ": " << error;
        // Pixels are four bytes each and are compared with the first one, starting at offset 4 and
        // stopping at the first difference. A picture without pixels also counts as blank.
        bool oneColour = true;
        for (std::size_t i = 4; i < picture.rgba.size() && oneColour; i += 4)
            oneColour = std::equal(picture.rgba.begin(), picture.rgba.begin() + 4, picture.rgba.begin() + long(i));
        EXPECT_FALSE(oneColour) << name << " is blank";
    }
    // Gives up after 200 rounds of 6 frames, about 20 seconds of game time, without failing; a
    // test that needs the next screen finds out at its next command.
    void WaitWhilePlaying(WindowProcess& game) {
        for (int step = 0; step < 200 && Do(game, "state")["gameState"] == "GamePlay"; ++step) Do(game, "frames 6");
    }
    // The order follows the screens: each click needs the button that the step before brought up.
    // The last wait lets the opening line appear before a screenshot is taken.
    void StartTheDay(WindowProcess& game) {
        Do(game, "waitfor MainMenu 3.5");
        Do(game, "click MainMenu/PlayBtn");
        Do(game, "click ClassSelectionScreen/TakeJobBtn");
        Do(game, "frames 2");
        Do(game, "click GamePlayScreen/TapToStartBtn");
        Do(game, "wait 0.6");
    }
};

// One game plays the three tasks of the day in sequence, so each part depends on the one before
// having been finished.
TEST_F(FeedbackScreens, AFirstDayWithItsHintsVerdictsAndScores) {
    WindowProcess game({"--drive", "--store", SaveAtDay(0).string(), "--seed", "1"});
    StartTheDay(game);
    Shot(game, "01-cheater-hint");

    // Paths of the cheaters caught so far. The report may still name one of them after its catch,
    // and the wait below skips those.
    std::vector<std::string> gone;
    while (gone.size() < 3) {
        const json task = WaitForTask(
            game,
            [&gone](const json& t) {
                return t["cheater"].is_object() && std::find(gone.begin(), gone.end(), t["cheater"]["path"]) == gone.end();
            },
            40, "a cheater");
        // After a timeout the last report comes back without a cheater; the failure is already
        // recorded, so the test stops before indexing it.
        if (!task["cheater"].is_object()) return;
        const std::string cheater = task["cheater"]["path"];
        // Sent directly because a refused aim is no failure here: the loop fetches a fresh report
        // and tries again.
        if (!game.Send("aim " + cheater + " 240").value("ok", false)) continue;
        const std::size_t caught = gone.size() + 1;
        // Waiting for the count to rise keeps the next round from starting before this catch has
        // registered.
        WaitForTask(game, [caught](const json& t) { return t["caught"] >= caught; }, 4, "the catch");
        if (caught == 1) Shot(game, "02-caught-count");
        gone.push_back(cheater);
    }
    WaitWhilePlaying(game);
    Do(game, "wait 1.5");
    Shot(game, "03-task-complete-score");
    Do(game, "click TaskCompleteScreen/CollectBtn");

    // The serial of the last paper handled, so that a round waits for a new one instead of marking
    // the same paper twice.
    int previous = 0;
    for (int piece = 0; piece < 3; ++piece) {
        const json task = WaitForTask(
            game, [previous](const json& t) { return t.contains("rows") && t["screenSerial"] != previous; }, 8, "a paper");
        if (!task.contains("rows")) return;
        previous = task["screenSerial"];
        if (piece == 0) Shot(game, "04-paper-hint");
        for (std::size_t k = 0; k < task["rows"].size(); ++k) {
            const json& row = task["rows"][k];
            // The inequality flips the answer for one row alone, the second of the first paper.
            // There a right answer of true gives true != true, so "no" is clicked; elsewhere false
            // != true gives "yes".
            const bool yes = (piece == 0 && k == 1) != row["rightAnswer"].get<bool>();
            Do(game, "click " + row[yes ? "yes" : "no"]["path"].get<std::string>());
            if (piece == 0 && k == 1) Shot(game, "05-paper-rows-marked");
        }
        Do(game, "frames 3");
        if (piece == 0) Shot(game, "06-paper-marked-badly");
    }
    WaitWhilePlaying(game);
    Do(game, "click TaskCompleteScreen/CollectBtn");

    // Starts over for the hallway, whose students are told apart by the same serial.
    previous = 0;
    for (int student = 0; student < 3; ++student) {
        const json task = WaitForTask(
            game, [previous](const json& t) { return t.contains("rightDecision") && t["screenSerial"] != previous; }, 13,
            "a hallway student");
        if (!task.contains("rightDecision")) return;
        previous = task["screenSerial"];
        if (student == 0) Shot(game, "07-hallway-hint");
        const bool decideRight = student != 1;
        // Equality keeps or inverts the decision. For the second student decideRight is false, so
        // one who should be let go is punished, and the reverse; the first and third are judged
        // correctly.
        const bool letGo = task["rightDecision"].get<bool>() == decideRight;
        Do(game, "click " + task["buttons"][letGo ? "letGo" : "punish"].get<std::string>());
        Do(game, "wait 0.6");
        // The first two students supply one verdict of each kind; the third is decided just to
        // finish the task.
        if (student < 2) Shot(game, decideRight ? "08-hallway-right-decision" : "09-hallway-bad-decision");
    }
    WaitWhilePlaying(game);
    Do(game, "wait 0.5");
    Shot(game, "10-day-complete-scores");
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
}

// Stored days count from zero, so 3 opens the fourth day.
TEST_F(FeedbackScreens, TheFourthDayOpensWithTheShortLineAndAQuestionIsJudged) {
    WindowProcess game({"--drive", "--store", SaveAtDay(3).string(), "--seed", "1"});
    StartTheDay(game);
    json task = WaitForTask(
        game, [](const json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); }, 6, "hands up");
    if (!task.contains("handsUp")) return;
    Shot(game, "11-question-instruction");
    std::string right;
    // Asks the game about each pupil with a hand up, and keeps the last one whose answer is right.
    for (const json& student : task["handsUp"])
        if (Do(game, "get " + student.get<std::string>())["components"]["Student"]["RightAnswer"].get<bool>())
            right = student.get<std::string>();
    Do(game, "tap " + right);
    // The yes button becomes active some time after the tap, so clicking at once could be too
    // early.
    task = WaitForTask(game, [](const json& t) { return t["buttons"]["yes"]["active"] == true; }, 3, "an answer");
    Do(game, "click " + task["buttons"]["yes"]["path"].get<std::string>());
    // A few frames let the verdict show before it is captured.
    Do(game, "frames 10");
    Shot(game, "12-question-verdict");
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
}

}  // namespace
}  // namespace schoolday::testing
