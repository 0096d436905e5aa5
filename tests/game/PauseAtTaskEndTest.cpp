// A pause that lands as a task or the day ends. The verdict of the last
// paper (or catch, or decision) is already on its way when the player
// reaches for Pause, so the end can come in the frames before the pause, in
// the pause's own frame, or after it. Whatever the frame, Resume must lead
// to exactly one live screen and Collect must close its screen.
#include <ostream>
#include <string>
#include <vector>

#include "flow/PauseMenuUIHandler.h"
#include "platform/core/Routine.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

namespace {

using Task = LevelManager::GamePlayTaskState;

// Ends the current task the way a verdict does: after a wait in game time,
// which a pause slows down like every other wait of the day.
platform::Routine EndTaskAfter(LevelManager& level, int frames) {
    co_await platform::Seconds(frames / 60.0);
    level.EndTask();
}

enum class PauseWay { Button, Interruption };

struct PauseAtEndCase {
    int tasksDone;
    GameState ending;
    PauseWay way;
    // Frames from the end to the pause; negative is a pause before the end.
    int offset;
};

void PrintTo(const PauseAtEndCase& c, std::ostream* out) {
    *out << EnumName(c.ending) << " after " << c.tasksDone << " tasks, "
         << (c.way == PauseWay::Button ? "button" : "interruption") << " at " << c.offset;
}

std::vector<PauseAtEndCase> AllCases() {
    std::vector<PauseAtEndCase> cases;
    for (int done = 0; done < 3; ++done)
        for (PauseWay way : {PauseWay::Button, PauseWay::Interruption})
            for (int offset = -3; offset <= 3; ++offset)
                cases.push_back({done, done == 2 ? GameState::DayComplete : GameState::TaskComplete, way, offset});
    return cases;
}

const char* const kScreens[] = {"MainMenu", "ClassSelectionScreen", "GamePlayScreen", "TaskCompleteScreen",
                                "DayComplete_Screen"};

}  // namespace

class PauseAtTaskEnd : public GameTest, public ::testing::WithParamInterface<PauseAtEndCase> {
protected:
    static constexpr int kEndAfterFrames = 30;

    std::vector<std::string> LiveScreens() {
        std::vector<std::string> live;
        for (const char* screen : kScreens)
            if (IsActive(screen)) live.emplace_back(screen);
        return live;
    }

    void Pause(PauseWay way) {
        if (way == PauseWay::Button)
            Try("click GamePlayScreen/PauseBtn");
        else {
            PauseMenuUIHandler::PauseForInterruption();
            Do("frames 2");
        }
    }
};

TEST_P(PauseAtTaskEnd, ResumeLeadsToOneLiveScreenAndCollectClosesIt) {
    const PauseAtEndCase c = GetParam();
    const bool dayEnds = c.ending == GameState::DayComplete;
    const std::string endScreen = dayEnds ? "DayComplete_Screen" : "TaskCompleteScreen";
    const std::string collect = "click " + endScreen + "/CollectBtn";
    ReachMainMenu();
    StartDay();
    // Each of today's tasks is a test to watch: when one is ended early,
    // no paper or hallway card of its own lies over the screen it ends on.
    LevelManager& level = SpawnedLevel();
    level.PlanTasks(Task::FindCheater, Task::FindCheater, Task::FindCheater);
    Do("click GamePlayScreen/TapToStartBtn");
    for (int done = 0; done < c.tasksDone; ++done) EndTaskAndCollect();

    level.StartRoutine(EndTaskAfter(level, kEndAfterFrames));
    // The pause takes two frames (press, release), so it lands in the frame
    // after those played here.
    Do("frames " + std::to_string(kEndAfterFrames + c.offset - 1));
    Pause(c.way);
    if (Do("state")["gameState"] == "LevelPaused") {
        Do("frames 3");
        Do("click GamePlayScreen/PauseMenu/ResumetBtn");
    }
    // A pause before the end only delays it.
    for (int frame = 0; frame < 120 && Game().CurrentState == GameState::GamePlay; ++frame) Do("frames 1");

    nlohmann::json state = Do("state");
    ASSERT_EQ(state["gameState"], EnumName(c.ending));
    EXPECT_FLOAT_EQ(state["timeScale"].get<float>(), 1.0f);
    EXPECT_EQ(LiveScreens(), std::vector<std::string>{endScreen});
    EXPECT_FALSE(IsActive("GamePlayScreen/PauseMenu"));

    Do("wait 0.5");
    Do(collect);
    // Reaching for Pause (or being called away) while the next task is
    // being prepared does nothing: there is no day in play to pause.
    Pause(c.way);
    Do("wait 0.3");
    state = Do("state");
    EXPECT_EQ(state["gameState"], dayEnds ? "ClassSelection" : "GamePlay");
    EXPECT_EQ(LiveScreens(), std::vector<std::string>{dayEnds ? "ClassSelectionScreen" : "GamePlayScreen"});
    EXPECT_FALSE(Try(collect)["ok"]) << "the closed screen's Collect still answers";
    if (!dayEnds) {
        // The next task is the one after as many as are done.
        const auto& planned = SpawnedLevel().PlannedTasks();
        EXPECT_EQ(SpawnedLevel().CurrentState(), planned[static_cast<std::size_t>(c.tasksDone + 1)]);
        // The next task plays and pauses as any other.
        Do("click GamePlayScreen/PauseBtn");
        Do("click GamePlayScreen/PauseMenu/ResumetBtn");
        EXPECT_EQ(Do("state")["gameState"], "GamePlay");
        EXPECT_EQ(LiveScreens(), std::vector<std::string>{"GamePlayScreen"});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTaskAndDayEnd, PauseAtTaskEnd, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<PauseAtEndCase>& info) {
                             const PauseAtEndCase& c = info.param;
                             return std::string(c.ending == GameState::DayComplete ? "DayEnd" : "TaskEnd") +
                                    std::to_string(c.tasksDone + 1) +
                                    (c.way == PauseWay::Button ? "_Button" : "_CalledAway") +
                                    (c.offset < 0 ? "_Before" : "_After") + std::to_string(c.offset < 0 ? -c.offset : c.offset);
                         });

}  // namespace schoolday::testing
