// A seventh kind of task, made up here and added the way
// docs/architecture.md says: a row and its screen (it needs no content of
// the day, so it has no content reader). It plays as a day's first task,
// before that day's papers and hallway, with no other file knowing of it.
#include "day/TaskInstruction.h"
#include "day/TaskKinds.h"
#include "platform/ui/Text.h"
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
            .contentKeys = {},
            .contentFlag = nullptr,
            .groups = {.sitChairs = true},
            .inHallway = false,
            .aims = false,
            .verdictSound = true,
            .startPrompt = -1,
            .instruction = "Tidy every desk.",
            .hint = "Tap each desk to tidy it.",
            .band = {670.0f, 60.0f, 660.0f, 90.0f},
            .title = "Desks",
            .screen = nullptr,
            .setUp = [](LevelManager& level) {
                platform::GameObject& screen = level.GetWorld().CreateObject("TidyDesksScreen", &level.GetGameObject());
                screen.AddComponent<TidyDesksScreen>().host = &level;
            }};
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
    level.PlanTasks(tidyDesks, level.Task2, level.Task3);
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

}  // namespace schoolday::testing
