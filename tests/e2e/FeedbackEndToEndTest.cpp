// What the real program tells the player, driven through --drive: the score
// the completion screens show is the decisions the player made, and each
// task's opening line is the fuller hint on the first three days only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "day/LevelManager.h"
#include "day/TaskInstruction.h"
#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;
using Task = LevelManager::GamePlayTaskState;

// Where this test keeps its players' saves.
std::filesystem::path SaveDir() {
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    return std::filesystem::temp_directory_path() / ("schoolday-feedback-" + std::to_string(getpid()));
}

Task TaskNamed(const std::string& name) {
    for (Task task : {Task::FindCheater, Task::HallMonitor, Task::CheckPapers, Task::CheckDrawing, Task::AskQuestions,
                      Task::CheckPapersWithoutSprites})
        if (EnumName(task) == name) return task;
    // ADD_FAILURE records the failure but does not stop the test, so a value still has to be
    // returned.
    ADD_FAILURE() << "no task kind " << name;
    return Task::FindCheater;
}

// Counts whole decisions, not clicks: a paper with several rows adds one to either side. The tests
// expect a task's salary to be right minus wrong.
struct Tally {
    int right = 0;
    int wrong = 0;
};

class Player {
public:
    explicit Player(int storedDay)
        : save_(SaveAtDay(SaveDir(), storedDay)), game_({"--store", save_.string(), "--seed", "5"}) {}
    ~Player() { std::filesystem::remove_all(save_.parent_path()); }

    // The qualified name is needed because this member hides the free function of the same name;
    // unqualified, the call would look for a member taking two arguments.
    json Do(const std::string& command) { return schoolday::testing::Do(game_, command); }
    std::string TextOf(const std::string& path) {
        return Do("get " + path)["components"]["Text"]["text"].get<std::string>();
    }
    json State() { return Do("state"); }

    // Through the menu into the day and its first task.
    void StartTheDay() {
        // The order follows the screens: the menu has to be up before its button can be clicked,
        // and the frame after taking the job comes before the click that starts the first task.
        Do("waitfor MainMenu 3.5");
        Do("click MainMenu/PlayBtn");
        Do("click ClassSelectionScreen/TakeJobBtn");
        Do("frames 1");
        Do("click GamePlayScreen/TapToStartBtn");
    }

    json WaitForTask(const std::function<bool(const json&)>& ready, double seconds, const char* what) {
        return schoolday::testing::WaitForTask(game_, ready, seconds, what);
    }
    // Returns the first game state other than GamePlay. It looks ten times per second of game
    // time, six frames apart at 60 frames a second, so 20 seconds means at most 200 looks and 1200
    // frames. On a timeout it records a failure and returns "GamePlay", which the caller's state
    // check then rejects.
    std::string WaitWhilePlaying(double seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 10); ++step) {
            const std::string state = State()["gameState"];
            if (state != "GamePlay") return state;
            Do("frames 6");
        }
        ADD_FAILURE() << "the task never ended";
        return "GamePlay";
    }

    // Plays the current task with one wrong decision where the task allows
    // one, and returns the decisions made.
    Tally PlayTask(Task task) {
        switch (task) {
            case Task::FindCheater: return CatchThreeCheaters();
            case Task::HallMonitor: return JudgeTheHallway();
            case Task::AskQuestions: return AskTheClass();
            case Task::CheckPapers:
            case Task::CheckDrawing:
            case Task::CheckPapersWithoutSprites: return MarkThreePieces();
        }
        return {};
    }

private:
    // Catching has no wrong decision to make, so the tally's wrong side stays 0. The paths in gone
    // keep a student who was already caught from being taken for the next cheater.
    Tally CatchThreeCheaters() {
        std::vector<std::string> gone;
        while (gone.size() < 3) {
            const json task = WaitForTask(
                [&gone](const json& t) {
                    return t["cheater"].is_object() &&
                           std::find(gone.begin(), gone.end(), t["cheater"]["path"]) == gone.end();
                },
                40, "a cheater");
            // The wait can come back without a cheater; leaving here returns the catches made so
            // far instead of looping on.
            if (!task["cheater"].is_object()) break;
            const std::string cheater = task["cheater"]["path"];
            // A refused aim is not a failure of the test: gone stays as it is and the loop waits
            // for a cheater again.
            if (!game_.Send("aim " + cheater + " 240").value("ok", false)) continue;
            // Taken before the push below, so with one student gone the wait is for a caught count
            // of at least 2.
            const std::size_t caught = gone.size() + 1;
            WaitForTask([caught](const json& t) { return t["caught"] >= caught; }, 4, "the catch");
            gone.push_back(cheater);
        }
        return {static_cast<int>(gone.size()), 0};
    }

    // Marks three papers or drawings, the middle one with a single wrong row. One wrong row makes
    // the whole piece a wrong decision, so a full run returns 2 right and 1 wrong.
    Tally MarkThreePieces() {
        Tally tally;
        int previous = 0;
        for (int piece = 0; piece < 3; ++piece) {
            // The piece just marked may still be reported for a while; a screenSerial that differs
            // from the previous one shows that the next piece is open.
            const json task = WaitForTask(
                [previous](const json& t) { return t.contains("rows") && t["screenSerial"] != previous; }, 8, "a paper");
            if (!task.contains("rows")) break;
            previous = task["screenSerial"];
            const bool markWrong = piece == 1;
            for (std::size_t k = 0; k < task["rows"].size(); ++k) {
                const json& row = task["rows"][k];
                // The inequality flips the answer for the first row of the middle piece and keeps
                // it elsewhere. If that row's rightAnswer is true, true != true gives false and
                // "no" is clicked; for the next row with rightAnswer true, false != true gives
                // true and "yes" is clicked.
                const bool yes = (markWrong && k == 0) != row["rightAnswer"].get<bool>();
                Do("click " + row[yes ? "yes" : "no"]["path"].get<std::string>());
            }
            (markWrong ? tally.wrong : tally.right) += 1;
        }
        return tally;
    }

    // Judges three students and decides wrongly on the second, so a full run returns 2 right and 1
    // wrong.
    Tally JudgeTheHallway() {
        Tally tally;
        int previous = 0;
        for (int student = 0; student < 3; ++student) {
            const json task = WaitForTask(
                [previous](const json& t) { return t.contains("rightDecision") && t["screenSerial"] != previous; }, 13,
                "a hallway student");
            if (!task.contains("rightDecision")) break;
            previous = task["screenSerial"];
            const bool decideRight = student != 1;
            // Equality keeps the right decision when decideRight is true and reverses it
            // otherwise. For the second student with rightDecision true, true == false gives
            // false, so "punish" is clicked although letting go was right.
            const bool letGo = task["rightDecision"].get<bool>() == decideRight;
            Do("click " + task["buttons"][letGo ? "letGo" : "punish"].get<std::string>());
            (decideRight ? tally.right : tally.wrong) += 1;
        }
        return tally;
    }

    // The first answer is rightly accepted, the second rightly given but rejected.
    Tally AskTheClass() {
        Tally tally;
        int previous = 0;
        for (int question = 0; question < 2; ++question) {
            json task = WaitForTask(
                [previous](const json& t) {
                    // A raised hand alone is not enough: the class must be open for choosing, and
                    // the serial must have moved on from the question already judged.
                    return t.value("chooseStudent", false) && !t["handsUp"].empty() && t["screenSerial"] != previous;
                },
                8, "hands up");
            if (!task.contains("handsUp")) break;
            previous = task["screenSerial"];
            std::string right;
            // The task report lists only paths here, so each raised hand is looked up to find the
            // student whose RightAnswer is set.
            for (const json& student : task["handsUp"])
                if (Do("get " + student.get<std::string>())["components"]["Student"]["RightAnswer"].get<bool>())
                    right = student.get<std::string>();
            Do("tap " + right);
            // The yes button becoming active is the sign that the tapped student's answer can be
            // judged; the report is fetched anew because the button paths are read from it.
            task = WaitForTask([](const json& t) { return t["buttons"]["yes"]["active"] == true; }, 3, "an answer");
            // Both students hold the right answer, so accepting the first is right and rejecting
            // the second is wrong: 1 right, 1 wrong, salary 0.
            Do("click " + task["buttons"][question == 0 ? "yes" : "no"]["path"].get<std::string>());
            (question == 0 ? tally.right : tally.wrong) += 1;
        }
        return tally;
    }

    // Must stay declared before game_: members are built in this order, and the arguments of game_
    // use this path.
    std::filesystem::path save_;
    DriveProcess game_;
};

std::string Count(int n, const char* what) { return std::to_string(n) + " " + what; }
std::string Salary(int n) { return "Salary " + std::to_string(n); }

// Plays one day and keeps the tally of each task, first to compare with the screen after that task
// and then with the lines of the day's closing screen.
TEST(Scores, TheCompletionScreensShowTheDecisionsThePlayerMade) {
    Player player(1);
    player.StartTheDay();
    std::vector<Tally> played;
    for (int task = 0; task < 3; ++task) {
        const Task kind = TaskNamed(player.State()["level"]["CurrentState"]);
        SCOPED_TRACE(std::string(EnumName(kind)));
        const Tally tally = player.PlayTask(kind);
        played.push_back(tally);
        const std::string screen = player.WaitWhilePlaying(20);
        // The third task leads straight to the day's closing screen, so there is no task screen to
        // check or collect from; its figures are checked in the loop further down.
        if (task == 2) {
            ASSERT_EQ(screen, "DayComplete");
            break;
        }
        ASSERT_EQ(screen, "TaskComplete");
        EXPECT_EQ(player.TextOf("TaskCompleteScreen/Score/RightCount"), Count(tally.right, "right"));
        EXPECT_EQ(player.TextOf("TaskCompleteScreen/Score/WrongCount"), Count(tally.wrong, "wrong"));
        // The salary counts up to what the decisions earned.
        player.Do("wait 2");
        // With 2 right and 1 wrong the text has to be "Salary 1". It is read after the wait
        // because an earlier look could catch the count on its way.
        EXPECT_EQ(player.TextOf("TaskCompleteScreen/Score/SalaryCount"), Salary(tally.right - tally.wrong));
        EXPECT_EQ(player.State()["level"]["Salary"], tally.right - tally.wrong);
        player.Do("click TaskCompleteScreen/CollectBtn");
        player.Do("wait 0.2");
    }
    ASSERT_EQ(played.size(), 3u);
    int total = 0;
    for (std::size_t task = 0; task < played.size(); ++task) {
        const std::string line = "DayComplete_Screen/TaskScores[" + std::to_string(task) + "]/";
        EXPECT_EQ(player.TextOf(line + "RightCount"), Count(played[task].right, "right"));
        EXPECT_EQ(player.TextOf(line + "WrongCount"), Count(played[task].wrong, "wrong"));
        EXPECT_EQ(player.TextOf(line + "SalaryCount"), Salary(played[task].right - played[task].wrong));
        // The total adds up the differences: tallies of 3/0, 2/1 and 1/1 give 3 + 1 + 0 = 4.
        total += played[task].right - played[task].wrong;
    }
    EXPECT_EQ(player.TextOf("DayComplete_Screen/DayTotal_Text"), "Day total: salary " + std::to_string(total));
    // Shown, not paid.
    const int coins = player.State()["coins"];
    // The coins were read before this click, so an unchanged number afterwards shows that
    // collecting adds nothing to them.
    player.Do("click DayComplete_Screen/CollectBtn");
    EXPECT_EQ(player.State()["coins"], coins);
}

TEST(Onboarding, TheFullerHintOpensTheTasksOfTheFirstThreeDaysAndNotTheFourth) {
    // Stored days count from 0, so 0, 1 and 2 are the first three days and 3 is the fourth, the
    // first without the fuller hint.
    for (int storedDay = 0; storedDay <= 3; ++storedDay) {
        SCOPED_TRACE("stored day " + std::to_string(storedDay));
        Player player(storedDay);
        player.StartTheDay();
        const Task kind = TaskNamed(player.State()["level"]["CurrentState"]);
        const bool hint = storedDay < 3;
        EXPECT_TRUE(player.Do("find GamePlayScreen/TaskInstruction")["matches"][0]["active"].get<bool>());
        EXPECT_EQ(player.TextOf("GamePlayScreen/TaskInstruction/Instruction_Text"),
                  TaskInstruction::InstructionFor(kind, hint));
        // Also fails if both wordings were the same, in which case the check above could not tell
        // them apart.
        EXPECT_NE(player.TextOf("GamePlayScreen/TaskInstruction/Instruction_Text"),
                  TaskInstruction::InstructionFor(kind, !hint));
    }
}

}  // namespace
}  // namespace schoolday::testing
