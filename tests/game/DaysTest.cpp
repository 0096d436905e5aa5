// Whole days, played through the automation commands as a player would:
// aiming at cheaters, marking papers, asking the class, judging the hallway.
#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

using nlohmann::json;

class Days : public DayPlayTest {};

// All six days run in one session, so each pass has to end back on the main menu, where StartDay
// makes its first click. No day is finished here; the stored number alone picks the level that
// opens.
TEST_F(Days, EveryKindOfFirstTaskHasAStartPromptBeforeTheTap) {
    // Stored days 0-5 open with each of the six kinds once.
    const struct {
        int day;
        const char* prompt;
    } cases[] = {{0, "GamePlayStartBtn_Text[1]"}, {1, "GamePlayStartBtn_Text[0]"}, {2, "GamePlayStartBtn_Text[2]"},
                 {3, "GamePlayStartBtn_Text[3]"}, {4, "GamePlayStartBtn_Text[0]"}, {5, "GamePlayStartBtn_Text[0]"}};
    ReachMainMenu();
    for (const auto& c : cases) {
        Store().SetInt("CurrentLevel", c.day);
        StartDay();
        for (int label = 0; label < 4; ++label) {
            const std::string path = "GamePlayScreen/GamePlayStartBtn_Text[" + std::to_string(label) + "]";
            // Checks all four labels and not just the expected one, so a second prompt left
            // showing fails too. For day 4, label 0 must be active and labels 1, 2 and 3 must not.
            EXPECT_EQ(IsActive(path), path == std::string("GamePlayScreen/") + c.prompt) << "day " << c.day << ", " << path;
        }
        Do("click GamePlayScreen/TapToStartBtn");
        EXPECT_FALSE(IsActive(std::string("GamePlayScreen/") + c.prompt)) << "the tap hides it";
        Do("click GamePlayScreen/PauseBtn");
        Do("click GamePlayScreen/PauseMenu/HomeBtn");
        Do("click GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn");
        Do("waitfor MainMenu 6");
    }
}

TEST_F(Days, FindTheCheaterThenPapersThenTheHallway) {
    ReachMainMenu();
    StartDay();
    EXPECT_TRUE(IsActive("GamePlayScreen/GamePlayStartBtn_Text[1]"));
    EXPECT_TRUE(IsActive("Level_1/Characters_Sit_FindCheater"));
    Do("click GamePlayScreen/TapToStartBtn");

    CatchThreeCheaters();
    WaitForState("TaskComplete", 8);
    json level = Level();
    // Three catches earn 3, and LevelsTask has gone from 0 to 1 because it counts finished tasks.
    EXPECT_EQ(level["Salary"], 3);
    EXPECT_EQ(level["LevelsTask"], 1);
    EXPECT_TRUE(IsActive("TaskCompleteScreen/Dots/Task_FilledDots"));
    Collect("TaskCompleteScreen");

    EXPECT_EQ(Level()["CurrentState"], "CheckPapers");
    EXPECT_TRUE(IsActive("Level_1/Characters_StandinLine"));
    // A paper marked without an argument earns 1 and one marked with a row number costs 1, so
    // these three give 1 - 1 + 1 = 1. The 3 earned by the first task is not carried over.
    MarkPaper();
    MarkPaper(1);
    MarkPaper();
    WaitForState("TaskComplete", 8);
    level = Level();
    EXPECT_EQ(level["Salary"], 1);
    EXPECT_EQ(level["studentNo"], 0);
    EXPECT_EQ(level["LevelsTask"], 2);
    EXPECT_TRUE(Rt().Logger().Contains("Marked Wrong"));
    Collect("TaskCompleteScreen");

    EXPECT_EQ(Level()["CurrentState"], "HallMonitor");
    EXPECT_TRUE(IsActive("TeacherForHall"));
    EXPECT_FALSE(IsActive("TeacherForClass"));
    for (int student = 0; student < 3; ++student) {
        json task = WaitForTask([](const json& t) { return t.contains("rightDecision"); }, 6, "a hallway decision");
        const bool letGoIsRight = task["rightDecision"];
        // Only the middle student is judged wrongly, so both verdicts reach the log and the salary
        // ends at 1 - 1 + 1 = 1.
        const bool decideRight = student != 1;
        // Let go is pressed when both flags agree. If punishing is right and a bad decision is
        // wanted, false == false picks letGo, which is the wrong button as intended.
        Do("click " + task["buttons"][letGoIsRight == decideRight ? "letGo" : "punish"].get<std::string>());
        // The serial is taken before the wait, so the card just judged cannot be mistaken for the
        // next student's.
        const int screen = task["screenSerial"];
        WaitForTask([screen](const json& t) { return t.value("screenSerial", 0) != screen; }, 13,
                    "the decision to play out");
    }
    WaitForState("DayComplete", 12);
    const json state = Do("state");
    EXPECT_EQ(state["level"]["Salary"], 1);
    EXPECT_EQ(state["level"]["HallStudentNo"], 3);
    EXPECT_TRUE(Rt().Logger().Contains("Right Decision"));
    EXPECT_TRUE(Rt().Logger().Contains("Bad Decision"));

    Collect("DayComplete_Screen");
    EXPECT_EQ(Do("state")["gameState"], "ClassSelection");
    // The fallbacks 0 and 1 differ from the expected 1 and 2, so a key that was never written
    // fails these checks.
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), 1);
    EXPECT_EQ(Store().GetInt("UnlockedLevel", 1), 2);
    EXPECT_TRUE(Rt().Logger().Contains("Day Complete Screen1"));
    Do("frames 1");
    // Asks the scene directly, because the Find helper records a failure for a missing object, and
    // here a missing object is the wanted result.
    EXPECT_EQ(Rt().Scene().Find("Level_1"), nullptr);
}

TEST_F(Days, DrawingsThenQuestionsThenTextPapers) {
    // Must be stored before StartDay, which spawns the level for the stored day.
    Store().SetInt("CurrentLevel", 1);
    ReachMainMenu();
    StartDay();
    EXPECT_TRUE(Rt().Logger().Contains("Spawn Level1"));
    Do("click GamePlayScreen/TapToStartBtn");

    MarkPaper();
    MarkPaper(0);
    MarkPaper(0);
    WaitForState("TaskComplete", 8);
    // One good paper and two bad ones give 1 - 1 - 1 = -1, so a task's salary can fall below zero.
    // The next task still starts from 0.
    EXPECT_EQ(Level()["Salary"], -1);
    Collect("TaskCompleteScreen");

    EXPECT_EQ(Level()["CurrentState"], "AskQuestions");
    EXPECT_EQ(Level()["Salary"], 0);
    for (int question = 0; question < 2; ++question) {
        json task = WaitForTask([](const json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); },
                                5, "hands up");
        // Find the student who holds the right answer among the raised hands.
        std::string right;
        for (const auto& student : task["handsUp"])
            if (Do("get " + student.get<std::string>())["components"]["Student"]["RightAnswer"]) right = student;
        // The assertion ends the test here, since the tap below needs a path.
        ASSERT_FALSE(right.empty()) << "the right answer is always among the raised hands";
        Do("tap " + right);
        task = WaitForTask([](const json& t) { return t["buttons"]["yes"]["active"] == true; }, 3, "an answer");
        Do("click " + task["buttons"]["yes"]["path"].get<std::string>());
        // The second question is the last one, so there is no next question to wait for, only the
        // end of the task.
        if (question == 1) break;
        const int screen = task["screenSerial"];
        WaitForTask([screen](const json& t) { return t.value("screenSerial", 0) != screen; }, 6, "the next question");
    }
    WaitForState("TaskComplete", 6);
    EXPECT_EQ(Level()["Salary"], 2);
    EXPECT_EQ(Level()["QuestionNo"], 2);
    Collect("TaskCompleteScreen");

    EXPECT_EQ(Level()["CurrentState"], "CheckPapersWithoutSprites");
    MarkPaper();
    MarkPaper();
    // The bad paper comes last this time: 1 + 1 - 1 = 1.
    MarkPaper(2);
    WaitForState("DayComplete", 8);
    EXPECT_EQ(Level()["Salary"], 1);
    Collect("DayComplete_Screen");
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), 2);
}

TEST_F(Days, HomeInTheMiddleOfATaskReplaysTheSameDay) {
    ReachMainMenu();
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    // Lets the task run for a while, so the day is left in the middle of play and not at its start
    // prompt.
    Do("wait 5");
    Do("click GamePlayScreen/PauseBtn");
    Do("click GamePlayScreen/PauseMenu/HomeBtn");
    Do("click GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn");
    Do("waitfor MainMenu 3.5");
    StartDay();
    EXPECT_EQ(Level()["path"], "Level_1");
    // The day opens at its first task with no finished tasks, and the stored day is still 0,
    // because leaving through Home does not advance it.
    EXPECT_EQ(Level()["CurrentState"], "FindCheater");
    EXPECT_EQ(Level()["LevelsTask"], 0);
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), 0);
}

}  // namespace schoolday::testing
