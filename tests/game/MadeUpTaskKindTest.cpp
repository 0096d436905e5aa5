// A seventh kind of task, made up here and added the way
// docs/architecture.md says: a row and its screen (it needs no content of
// the day, so it has no content reader). It plays as a day's first task,
// before that day's papers and hallway, and the content checker counts its
// calls in a day's length, with no other file knowing of it.
#include <algorithm>

#include "day/TaskInstruction.h"
#include "day/TaskKinds.h"
#include "platform/ui/Text.h"
#include "scene/content/ContentChecker.h"
#include "scene/LevelParts.h"
#include "scene/content/ContentLoader.h"
#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

using nlohmann::json;

namespace {
// The made-up task's screen: three desks to tidy; the last ends the task.
class TidyDesksScreen : public platform::ComponentOf<TidyDesksScreen> {
public:
    static constexpr std::string_view kTypeName = "TidyDesksScreen";
    TaskHostRef host;
    int tidied = 0;

    void Tidy() {
        if (!host) return;
        host->Decide(true);
        if (++tidied < 3) return;
        host->EndTask();
        GetWorld().Destroy(GetGameObject());
    }
};

TaskKind TidyDesks() {
    // Its value is given when it is registered.
    return {.kind = {},
            .name = "TidyDesks",
            .groups = {.sitChairs = true},
            .verdictSound = true,
            .instruction = "Tidy every desk.",
            .hint = "Tap each desk to tidy it.",
            .band = {670.0f, 60.0f, 660.0f, 90.0f},
            .title = "Desks",
            .setUp =
                [](LevelManager& level) {
                    platform::GameObject& screen =
                        level.GetWorld().CreateObject("TidyDesksScreen", &level.GetGameObject());
                    screen.AddComponent<TidyDesksScreen>().host = &level;
                },
            .boardWord = "TIDY",
            .calls = [](const TaskContent&) { return 3; }};
}
}  // namespace

class MadeUpTaskKind : public DayPlayTest {
protected:
    MadeUpTaskKind() : tidyDesks(RegisterTaskKind(TidyDesks())) {}
    ~MadeUpTaskKind() override { ForgetRegisteredTaskKinds(); }

    const LevelManager::GamePlayTaskState tidyDesks;
};

TEST_F(MadeUpTaskKind, PlaysThroughADayFromItsRowAndItsScreenAlone) {
    ReachMainMenu();
    StartDay();  // the first day: find the cheater, papers, the hallway
    LevelManager& level = SpawnedLevel();
    level.PlanTasks(tidyDesks, level.PlannedTasks()[1], level.PlannedTasks()[2]);
    Do("click GamePlayScreen/TapToStartBtn");

    EXPECT_EQ(Level()["CurrentState"], "TidyDesks");
    EXPECT_TRUE(IsActive("Level_1/Character_SitChairs"));
    EXPECT_FALSE(IsActive("Level_1/Characters_Sit_FindCheater"));
    EXPECT_TRUE(level.GamePlayCam->ActiveInHierarchy());
    // The first days show the fuller hint.
    EXPECT_EQ(Gameplay().TaskInstruction->Instruction_Text->text, "Tap each desk to tidy it.");
    auto& screen = ComponentAt<TidyDesksScreen>("Level_1/TidyDesksScreen");
    for (int desk = 0; desk < 3; ++desk) screen.Tidy();
    ASSERT_TRUE(WaitForState("TaskComplete", 4));
    EXPECT_EQ(Level()["LevelsTask"], 1);
    EXPECT_EQ(Level()["Salary"], 3);
    Collect("TaskCompleteScreen");

    EXPECT_EQ(Level()["CurrentState"], "CheckPapers");
    PlayCurrentTask(true);
    ASSERT_TRUE(WaitForState("TaskComplete", 8));
    Collect("TaskCompleteScreen");
    EXPECT_EQ(Level()["CurrentState"], "HallMonitor");
    PlayCurrentTask(true);
    EXPECT_TRUE(WaitForState("DayComplete", 15));
    EXPECT_EQ(Level()["LevelsTask"], 3);
}

// A short day: the desks' 3 calls, a paper of 2 rows and one hallway
// student make 6, too few, and the checker's warning counts all of them.
TEST_F(MadeUpTaskKind, CountsItsCallsInTheLengthOfADay) {
    scene::DayContent day;
    day.tasks = {tidyDesks, LevelManager::GamePlayTaskState::CheckPapers, LevelManager::GamePlayTaskState::HallMonitor};
    day.papers.resize(1);
    day.papers[0].paperQuestions.resize(2);
    day.hallway.resize(1);
    EXPECT_EQ(scene::CallsOf(day), 6);

    scene::LoadedContent days;
    days.days.push_back(day);
    const std::vector<scene::ContentError> warnings = scene::WarnAboutDays(days, "days.json");
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const scene::ContentError& w) {
        return w.day == 1 && w.field == "tasks" && w.message.starts_with("asks for 6 calls");
    })) << "no warning that the day asks for 6 calls";
}

// The board shows the word of a day's task that has one, or else the day's
// turn of subjects.
TEST_F(MadeUpTaskKind, ChalksItsBoardWordOnTheBoardOfItsDays) {
    using Task = LevelManager::GamePlayTaskState;
    struct Case {
        std::array<Task, 3> tasks;
        int index;
        std::string_view subject;
    };
    const Case cases[] = {
        {{Task::FindCheater, Task::CheckPapers, Task::HallMonitor}, 0, "MATHS"},
        {{Task::FindCheater, Task::CheckPapers, Task::HallMonitor}, 7, "SCIENCE"},
        {{Task::HallMonitor, Task::FindCheater, Task::CheckDrawing}, 0, "ART"},
        {{Task::CheckPapers, tidyDesks, Task::HallMonitor}, 0, "TIDY"},
    };
    for (const Case& c : cases) {
        scene::DayContent day;
        day.tasks = c.tasks;
        day.index = c.index;
        EXPECT_EQ(scene::BoardSubject(day), c.subject) << c.subject;
    }
}

}  // namespace schoolday::testing
