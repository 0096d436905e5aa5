// What the player is told while playing: the instruction that opens each
// task, the marks a paper row keeps, the verdicts of the hallway and the
// question round and how long they stay, and the count of catches.
#include <algorithm>
#include <functional>

#include "day/TaskInstruction.h"
#include "tasks/CatchCount.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

using nlohmann::json;
using Task = LevelManager::GamePlayTaskState;

class Feedback : public GameTest {
protected:
    json TaskReport() { return Do("state")["task"]; }

    // Looks before it steps, so a condition that already holds costs no frame; 4 seconds allow up
    // to 240 steps. `ready` is never called with a null report, but it must itself allow for
    // fields that are absent. A timeout records a failure without ending the test, and the report
    // then returned may be null.
    json WaitForTask(const std::function<bool(const json&)>& ready, double seconds, const char* what) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            json task = TaskReport();
            if (!task.is_null() && ready(task)) return task;
            Do("frames 1");
        }
        ADD_FAILURE() << "timed out waiting for " << what;
        return TaskReport();
    }
    void WaitForState(const std::string& state, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (Do("state")["gameState"] == state) return;
            Do("frames 1");
        }
        ADD_FAILURE() << "timed out waiting for " << state;
    }

    std::string TextOf(const std::string& path) {
        return Do("get " + path)["components"]["Text"]["text"].get<std::string>();
    }
    // Every object matching `pattern` that is active in the hierarchy.
    std::vector<std::string> ActiveMatches(const std::string& pattern) {
        std::vector<std::string> paths;
        const json found = Do("find " + pattern);
        for (const json& match : found["matches"])
            if (match["active"].get<bool>()) paths.push_back(match["path"].get<std::string>());
        // An empty list means that nothing is showing, whether no object matched or the matching
        // ones are all inactive.
        return paths;
    }

    // Into the stored day's first task.
    void PlayDay(int storedDay) {
        Store().SetInt("CurrentLevel", storedDay);
        ReachMainMenu();
        StartDay();
        Do("click GamePlayScreen/TapToStartBtn");
    }
    // Ends the task being played at once, as its routine does after its last
    // decision, for tests about what comes after.
    void EndTaskNow() {
        SpawnedLevel().EndTask();
    }
    void Collect(const std::string& screen) {
        Do("click " + screen + "/CollectBtn");
        Do("wait 0.2");
    }
    // Into the first task of the first day that opens with `task`.
    void PlayDayOpeningWith(Task task) {
        const auto& levels = Gameplay().Levels;
        for (std::size_t day = 0; day < levels.size(); ++day) {
            const LevelManager* driver = levels[day] ? levels[day]->GetComponent<LevelManager>() : nullptr;
            if (driver && driver->PlannedTasks()[0] == task) {
                PlayDay(static_cast<int>(day));
                ASSERT_EQ(SpawnedLevel().CurrentState(), task);
                return;
            }
        }
        FAIL() << "no day opens with " << EnumName(task);
    }
};

TEST_F(Feedback, EveryTaskOpensWithItsInstructionAndTheFirstThreeDaysWithTheFullerHint) {
    const struct {
        int storedDay;
        bool hint;
    } days[] = {{0, true}, {1, true}, {2, true}, {3, false}};
    ReachMainMenu();
    Do("click MainMenu/PlayBtn");
    for (const auto& day : days) {
        SCOPED_TRACE("stored day " + std::to_string(day.storedDay));
        Store().SetInt("CurrentLevel", day.storedDay);
        Do("click ClassSelectionScreen/TakeJobBtn");
        Do("frames 1");
        Do("click GamePlayScreen/TapToStartBtn");
        for (int task = 0; task < 3; ++task) {
            const Task kind = SpawnedLevel().CurrentState();
            SCOPED_TRACE(std::string(EnumName(kind)));
            ASSERT_TRUE(IsActive("GamePlayScreen/TaskInstruction"));
            EXPECT_EQ(TextOf("GamePlayScreen/TaskInstruction/Instruction_Text"),
                      TaskInstruction::InstructionFor(kind, day.hint));
            EndTaskNow();
            // Gone before the completion screen is seen.
            EXPECT_FALSE(IsActive("GamePlayScreen/TaskInstruction"));
            if (task < 2) Collect("TaskCompleteScreen");
        }
        Collect("DayComplete_Screen");
    }
    for (Task kind : {Task::FindCheater, Task::HallMonitor, Task::CheckPapers, Task::CheckDrawing, Task::AskQuestions,
                      Task::CheckPapersWithoutSprites}) {
        EXPECT_NE(TaskInstruction::InstructionFor(kind, true), TaskInstruction::InstructionFor(kind, false));
        EXPECT_FALSE(TaskInstruction::InstructionFor(kind, false).empty());
    }
}

TEST_F(Feedback, TheStartPromptLiesOnABackdrop) {
    PlayDay(0);
    // PlayDay has already tapped to start, so the prompt is hidden by now; its components can
    // still be read while it is inactive.
    const json prompt = Do("get GamePlayScreen/GamePlayStartBtn_Text[1]")["components"];
    EXPECT_TRUE(prompt.contains("Image")) << prompt;
    EXPECT_EQ(TextOf("GamePlayScreen/GamePlayStartBtn_Text[1]/Label"), "Find the student who is cheating!");
}

TEST_F(Feedback, AMarkedRowKeepsTheChoiceInSightAndABadVerdictShowsTheWrongRows) {
    PlayDayOpeningWith(Task::CheckPapers);
    // The first paper gets row 1 wrong. The second uses -1, which no row index equals, so every
    // row is marked right.
    for (int wrongRow : {1, -1}) {
        SCOPED_TRACE("wrong row " + std::to_string(wrongRow));
        const json task = WaitForTask([](const json& t) { return t["screen"].is_string() && t.contains("rows"); }, 4,
                                      "a paper");
        const std::string screen = task["screen"];
        for (std::size_t k = 0; k < task["rows"].size(); ++k) {
            const json& row = task["rows"][k];
            // The comparison flips the right answer for the wrong row only. If yes is right for
            // both, row 0 gives false != true, so yes is clicked, and row 1 gives true != true, so
            // no is clicked.
            const bool yes = (static_cast<int>(k) == wrongRow) != row["rightAnswer"].get<bool>();
            Do("click " + row[yes ? "yes" : "no"]["path"].get<std::string>());
            const std::string yesPath = row["yes"]["path"], noPath = row["no"]["path"];
            // Both buttons are checked, so a mark on the one that was not clicked fails as well.
            EXPECT_EQ(IsActive(yesPath + "/YesChosen"), yes);
            EXPECT_EQ(IsActive(noPath + "/NoChosen"), !yes);
        }
        Do("frames 2");
        EXPECT_EQ(IsActive(screen + "/PaperCanvas/BadMarking_Text"), wrongRow >= 0);
        std::vector<std::string> crossed = ActiveMatches(screen + "/**/MarkedWrong");
        ASSERT_EQ(crossed.size(), wrongRow >= 0 ? 1u : 0u);
        if (wrongRow >= 0) {
            // One row was wrong, so one cross is expected, and it must be on the row with index 1,
            // not merely somewhere on the paper.
            EXPECT_EQ(crossed[0], screen + "/PaperCanvas/paperCheckQuestions[1]/MarkedWrong");
        }
        // Without this wait the next pass could pick up the paper that has just been marked.
        const int serial = task["screenSerial"];
        WaitForTask([serial](const json& t) { return t.value("screenSerial", 0) != serial; }, 8, "the next paper");
    }
}

TEST_F(Feedback, AHallwayDecisionShowsItsVerdictUntilTheStudentHasGone) {
    PlayDayOpeningWith(Task::HallMonitor);
    // Keeps the serial of the last card judged, so that each pass waits for a new student. It
    // starts at 0, which lets the first card through as long as its own serial is not 0.
    int previous = 0;
    for (bool decideRight : {true, false, true}) {
        SCOPED_TRACE(decideRight ? "a right decision" : "a bad decision");
        const json task = WaitForTask(
            [previous](const json& t) { return t.contains("rightDecision") && t["screenSerial"] != previous; }, 8,
            "a hallway student");
        previous = task["screenSerial"];
        const std::string screen = task["screen"];
        // rightDecision tells whether letting go is right. When it is false and a bad decision is
        // wanted, the two agree and letGo is clicked.
        const bool letGo = task["rightDecision"].get<bool>() == decideRight;
        Do("click " + task["buttons"][letGo ? "letGo" : "punish"].get<std::string>());
        Do("frames 2");
        EXPECT_FALSE(IsActive(screen + "/HallMonitorCanvas"));
        EXPECT_EQ(IsActive(screen + "/GoodDecision_Text"), decideRight);
        EXPECT_EQ(IsActive(screen + "/BadDecision_Text"), !decideRight);
        // Holds on to the object itself, because IsActive records a failure once nothing is left
        // at the path. The handle is tested before each use, so the loop below also ends when the
        // object is gone.
        platform::Ref<platform::GameObject> shown =
            &Find(screen + (decideRight ? "/GoodDecision_Text" : "/BadDecision_Text"));
        // Still up through the reaction; gone before the next student or the day's end.
        Do("wait 2.5");
        EXPECT_TRUE(shown && shown->ActiveInHierarchy());
        // Steps for up to 900 frames, 15 seconds, while the verdict is up. On each of them the
        // game must still be in play and on the same card, so a verdict that outlasts its student
        // fails at the first such frame.
        for (int frame = 0; frame < 900 && shown && shown->ActiveInHierarchy(); ++frame) {
            const json now = Do("state");
            ASSERT_EQ(now["gameState"], "GamePlay");
            ASSERT_EQ(now["task"].value("screenSerial", 0), task["screenSerial"]) << "the next card came up first";
            Do("frames 1");
        }
    }
    WaitForState("TaskComplete", 12);
    // Searches the whole scene, so a verdict left behind on any of the three students' screens is
    // found.
    EXPECT_TRUE(ActiveMatches("**/GoodDecision_Text").empty());
    EXPECT_TRUE(ActiveMatches("**/BadDecision_Text").empty());
}

TEST_F(Feedback, AQuestionVerdictLeavesWithItsQuestion) {
    PlayDayOpeningWith(Task::AskQuestions);
    for (int question = 0; question < 2; ++question) {
        SCOPED_TRACE("question " + std::to_string(question));
        json task = WaitForTask([](const json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); },
                                6, "hands up");
        std::string right;
        for (const json& student : task["handsUp"])
            if (Do("get " + student.get<std::string>())["components"]["Student"]["RightAnswer"].get<bool>())
                right = student.get<std::string>();
        ASSERT_FALSE(right.empty());
        Do("tap " + right);
        task = WaitForTask([](const json& t) { return t["buttons"]["yes"]["active"] == true; }, 3, "an answer");
        const std::string screen = task["screen"];
        Do("click " + screen + "/YesBtn");
        // Checked without running a frame, so the verdict has to appear with the click itself.
        EXPECT_TRUE(IsActive(screen + "/RightAnswer_Text"));
        while (IsActive(screen + "/QuestionCanvas")) Do("frames 1");
        // The loop above stops at the first frame without the question canvas, and the verdict has
        // to be gone by that same frame.
        EXPECT_FALSE(IsActive(screen + "/RightAnswer_Text"));
    }
    WaitForState("TaskComplete", 8);
    EXPECT_TRUE(ActiveMatches("**/RightAnswer_Text").empty());
    EXPECT_TRUE(ActiveMatches("**/WrongAnswer_Text").empty());
}

TEST_F(Feedback, EachCatchShowsItsCountAndTheTaskCompleteScreenTheCatches) {
    PlayDayOpeningWith(Task::FindCheater);
    std::vector<std::string> gone;
    for (int catches = 1; catches <= 3; ++catches) {
        const json task = WaitForTask(
            [&gone](const json& t) {
                return t["cheater"].is_object() && std::find(gone.begin(), gone.end(), t["cheater"]["path"]) == gone.end();
            },
            40, "a cheater");
        const std::string cheater = task["cheater"]["path"];
        if (!Try("aim " + cheater + " 240")["ok"]) {
            --catches;
            continue;
        }
        WaitForTask([catches](const json& t) { return t["caught"] >= catches; }, 4, "the catch");
        EXPECT_TRUE(IsActive("GamePlayScreen/GetOut_Text/CaughtCount_Text"));
        EXPECT_EQ(TextOf("GamePlayScreen/GetOut_Text/CaughtCount_Text/Label"), CatchCount::TextFor(catches));
        gone.push_back(cheater);
    }
    EXPECT_EQ(CatchCount::TextFor(1), "Caught 1 of 3");
    WaitForState("TaskComplete", 8);
    EXPECT_EQ(TextOf("TaskCompleteScreen/Score/RightCount"), "3 right");
    EXPECT_EQ(TextOf("TaskCompleteScreen/Score/WrongCount"), "0 wrong");
    // The salary counts up from 0 to what the task earned.
    EXPECT_EQ(TextOf("TaskCompleteScreen/Score/SalaryCount"), "Salary 0");
    Do("wait 1.2");
    EXPECT_EQ(TextOf("TaskCompleteScreen/Score/SalaryCount"), "Salary 3");
    Collect("TaskCompleteScreen");
    EXPECT_EQ(SpawnedLevel().Salary(), 0);
}

}  // namespace schoolday::testing
