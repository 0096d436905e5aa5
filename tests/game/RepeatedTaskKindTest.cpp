// A day may give the same kind of task twice: the second starts from its
// first student or question again, with everyone it needs back in place.
#include <array>

#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

using Task = LevelManager::GamePlayTaskState;

struct RepeatedDay {
    const char* name;
    std::array<Task, 3> tasks;
    std::size_t again;  // the task that repeats an earlier one
    // The students the repeated kind walks away; back in sight when it comes again.
    std::vector<LevelManager::ObjectRef> LevelManager::*figures;
};

void PrintTo(const RepeatedDay& day, std::ostream* out) { *out << day.name; }

class RepeatedTaskKind : public DayPlayTest, public ::testing::WithParamInterface<RepeatedDay> {};

TEST_P(RepeatedTaskKind, PlaysThroughToTheDaysEnd) {
    const RepeatedDay& day = GetParam();
    ReachMainMenu();
    StartDay();
    LevelManager& level = SpawnedLevel();
    level.PlanTasks(day.tasks[0], day.tasks[1], day.tasks[2]);
    Do("click GamePlayScreen/TapToStartBtn");

    for (std::size_t task = 0; task < 3; ++task) {
        ASSERT_EQ(Level()["CurrentState"], EnumName(day.tasks[task])) << "task " << task + 1;
        if (task == day.again) {
            for (const auto& figure : level.*day.figures)
                EXPECT_TRUE(figure->ActiveSelf()) << figure->Name() << " at the start of task " << task + 1;
        }
        const int salary = PlayCurrentTask(true);
        if (task == 2) break;
        ASSERT_TRUE(WaitForState("TaskComplete", 15)) << "task " << task + 1;
        EXPECT_EQ(Level()["Salary"], salary);
        EXPECT_EQ(Level()["LevelsTask"], static_cast<int>(task) + 1);
        Collect("TaskCompleteScreen");
    }
    EXPECT_TRUE(WaitForState("DayComplete", 15));
    EXPECT_EQ(Level()["LevelsTask"], 3);
}

INSTANTIATE_TEST_SUITE_P(
    Days, RepeatedTaskKind,
    ::testing::Values(RepeatedDay{"TheHallwayTwice", {Task::HallMonitor, Task::CheckPapers, Task::HallMonitor}, 2,
                                  &LevelManager::HallStudents},
                      RepeatedDay{"PapersTwiceInARow", {Task::CheckPapers, Task::CheckPapers, Task::HallMonitor}, 1,
                                  &LevelManager::Students}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace schoolday::testing
