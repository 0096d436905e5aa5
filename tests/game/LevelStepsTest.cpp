// The level runs its own steps: a task screen only says it is done, and the
// walk, hand-in or question that follows runs on the level however long it
// takes, even after the screen has gone.
#include "tasks/HallMonitorScreen.h"
#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

class LevelSteps : public DayPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelSteps, AHallwayStudentWithManyViewpointsIsWalkedToTheEnd) {
    const int viewpoints = GetParam();
    Store().SetInt("CurrentLevel", 2);  // opens in the hallway
    ReachMainMenu();
    StartDay();
    LevelManager& level = *GameTest::Level();
    auto& second = level.singleStudentHabits.at(1).StudentBadHabits;
    const CustomModals::StudentBadHabits one = second.at(0);
    second.assign(static_cast<std::size_t>(viewpoints), one);
    Do("click GamePlayScreen/TapToStartBtn");

    nlohmann::json task = WaitForTask([](const nlohmann::json& t) { return t.contains("rightDecision"); }, 6, "the first student");
    const int first = task["screenSerial"];
    Do("click " + task["buttons"]["letGo"].get<std::string>());
    // The let-go reaction (3 s), then 4.15 s for each viewpoint, all past the
    // 4.6 s the first screen lives on after it is done.
    const double walk = 3.0 + 4.15 * viewpoints;
    task = WaitForTask([first](const nlohmann::json& t) { return t.value("screenSerial", first) != first && t.contains("rightDecision"); },
                       walk + 1.0, "the second student's card");
    EXPECT_EQ(level.HallIndex(), 1);
    EXPECT_TRUE(task.contains("rightDecision"));
}

INSTANTIATE_TEST_SUITE_P(Viewpoints, LevelSteps, ::testing::Values(1, 2, 5));

}  // namespace schoolday::testing
