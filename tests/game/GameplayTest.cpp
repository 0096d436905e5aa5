/*
 * Spawns days through the day's handler and checks what starting, pausing, leaving and finishing
 * them does. Many cases write a number such as CurrentLevel or SelectedCharacter to the store and
 * then spawn, an order that matters because the spawn picks it up. Some walk through the menus
 * with click commands, while others call the handler straight after the fixture's first frame.
 * Results are read from the driver's state answer, the scene, the store or the managers.
 */
#include <climits>

#include "ads/AdsManager.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

using Task = LevelManager::GamePlayTaskState;

class GameplayController : public GameTest {};

TEST(GameplayDays, PicksATemplateForAnyStoredDayCounter) {
    struct Case {
        int storedDay, templates, expected;
    };
    // The counter wraps round the templates, so day 7 of 3 gives 1. A negative day gives 0, where
    // a plain C++ remainder of -4 by 3 would be -1 and no valid index. With no templates, or a
    // negative count, the answer is -1.
    const Case cases[] = {
        {0, 3, 0}, {2, 3, 2},  {3, 3, 0},       {7, 3, 1},         {-4, 3, 0},
        {INT_MAX, 3, INT_MAX % 3}, {INT_MIN, 3, 0}, {5, 1, 0}, {0, 0, -1}, {9, -2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GamePlayHandler::TemplateIndexForDay(c.storedDay, c.templates), c.expected)
            << c.storedDay << " of " << c.templates;
}

TEST_F(GameplayController, SpawnsTheDayOfTheStoredCounterAndLogsIt) {
    ReachMainMenu();
    Store().SetInt("CurrentLevel", 1);
    // Answering state also empties the log, so this call drops what reaching the menu logged and
    // the spawn line comes first in the next answer.
    Do("state");
    StartDay();
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(SpawnedLevel().GetGameObject().Name(), "Level_2");
    EXPECT_EQ(SpawnedLevel().PlannedTasks()[0], Task::CheckDrawing);
    EXPECT_EQ(Do("state")["log"][0]["text"], "Spawn Level1");
    EXPECT_EQ(Do("state")["log"].size(), 0u);
}

TEST_F(GameplayController, ADamagedDayCounterStillSpawnsADay) {
    for (int stored : {-3, INT_MAX}) {
        Store().SetInt("CurrentLevel", stored);
        Gameplay().SpawnLevel();
        ASSERT_NE(Level(), nullptr) << stored;
        // On the second pass Level() could still be the first pass's day, so the log line, with
        // the stored number unchanged, shows that this spawn happened.
        EXPECT_TRUE(Rt().Logger().Contains("Spawn Level" + std::to_string(stored)));
    }
}

TEST_F(GameplayController, TapToStartMovesTheClassroomCameraExceptOnAHallwayDay) {
    struct Case {
        int day;
        bool cameraMoves;
    };
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        Store().SetInt("CurrentLevel", c.day);
        Gameplay().SpawnLevel();
        platform::GameObject& camera = *SpawnedLevel().GamePlayCam;
        // Taken before the tap, since the hallway case compares against it; the half second below
        // is enough for the move to land exactly on its target.
        const glm::vec3 start = camera.GetTransform().LocalPosition();
        Gameplay().TapToStartGame();
        Do("wait 0.5");
        Do("frames 1");
        const glm::vec3 end = camera.GetTransform().LocalPosition();
        if (c.cameraMoves)
            EXPECT_EQ(end, glm::vec3(4.36f, -5.15f, -14.65f));
        else
            EXPECT_EQ(end, start);
        EXPECT_TRUE(Gameplay().PauseBtn->GetGameObject().ActiveSelf());
    }
}

TEST_F(GameplayController, PausingAsksForOneInterstitialAndAllButStopsTime) {
    ReachMainMenu();
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    Do("click GamePlayScreen/PauseBtn");
    const nlohmann::json state = Do("state");
    EXPECT_EQ(state["gameState"], "LevelPaused");
    EXPECT_FLOAT_EQ(state["timeScale"].get<float>(), 0.00001f);
    EXPECT_EQ(AdsManager::Instance->InterstitialRequests(), 1);
    EXPECT_TRUE(IsActive("GamePlayScreen/PauseMenu"));
    EXPECT_TRUE(IsActive("GamePlayScreen"));
}

TEST_F(GameplayController, ResumeRestoresTimeAndPlay) {
    ReachMainMenu();
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    Do("click GamePlayScreen/PauseBtn");
    Do("click GamePlayScreen/PauseMenu/ResumetBtn");
    const nlohmann::json state = Do("state");
    EXPECT_EQ(state["gameState"], "GamePlay");
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_FALSE(IsActive("GamePlayScreen/PauseMenu"));
    EXPECT_TRUE(IsActive("GamePlayScreen"));
}

TEST_F(GameplayController, HomeAfterPausingTwiceAsksForOneVideoAndReplaysTheSameDay) {
    ReachMainMenu();
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    Do("click GamePlayScreen/PauseBtn");
    Do("click GamePlayScreen/PauseMenu/ResumetBtn");
    Do("click GamePlayScreen/PauseBtn");
    Do("click GamePlayScreen/PauseMenu/HomeBtn");
    Do("click GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn");
    EXPECT_EQ(AdsManager::Instance->VideoRequests(), 1);
    EXPECT_EQ(Do("state")["gameState"], "SplashScreen");
    // The second pause is never resumed, so going home has to undo the 0.00001 scale itself.
    EXPECT_EQ(Rt().Time().TimeScale(), 1.0f);
    Do("waitfor MainMenu 3.5");
    StartDay();
    EXPECT_EQ(SpawnedLevel().GetGameObject().Name(), "Level_1");
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), 0);
}

TEST_F(GameplayController, TheFirstFinishedDayRaisesTheUnlockedCountOnce) {
    Gameplay().ShowLevelComplete();
    // The 1 passed here is only the fallback for an unset key, so 2 means the first call wrote it.
    EXPECT_EQ(Store().GetInt("UnlockedLevel", 1), 2);
    Gameplay().ShowLevelComplete();
    EXPECT_EQ(Store().GetInt("UnlockedLevel", 1), 2);
    EXPECT_EQ(Game().CurrentState, GameState::DayComplete);
}

TEST_F(GameplayController, EndsTheDayWhenTheFlagIsSetFromOutside) {
    Gameplay().isLevelComplete = true;
    // The flag is noticed during a frame and cleared as the day ends, so it ends the day once.
    Do("frames 1");
    EXPECT_FALSE(Gameplay().isLevelComplete);
    EXPECT_EQ(Game().CurrentState, GameState::DayComplete);
}

TEST_F(GameplayController, ALevelShowsTheStoredTeacherAndNoneForADamagedChoice) {
    struct Case {
        int stored;
        bool female, male;
    };
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{7, false, false}, Case{-1, false, false}}) {
        // Both start hidden, or the teacher shown by the pass before could be taken for this
        // pass's choice.
        Gameplay().FemaleTeacher->SetActive(false);
        Gameplay().MaleTeacher->SetActive(false);
        Store().SetInt("SelectedCharacter", c.stored);
        Gameplay().SpawnLevel();
        EXPECT_EQ(Gameplay().FemaleTeacher->ActiveSelf(), c.female) << c.stored;
        EXPECT_EQ(Gameplay().MaleTeacher->ActiveSelf(), c.male) << c.stored;
    }
}

TEST_F(GameplayController, PlacesTheHallwayGroupByTheClassTaken) {
    struct Case {
        int classIndex;
        float z;
    };
    for (const Case c : {Case{0, 0.0f}, Case{1, -11.5f}, Case{2, -22.5f}, Case{3, -33.5f}}) {
        // This value is shared and outlives the test; the fixture's constructor sets it back to 0
        // for the next one.
        GameConstants::CurrentSelectedClass = c.classIndex;
        Gameplay().SpawnLevel();
        EXPECT_EQ(SpawnedLevel().Characters_Stand_HallMonitor->GetTransform().Position().z, c.z) << c.classIndex;
    }
    // A class without a hallway place of its own leaves the group as authored.
    GameConstants::CurrentSelectedClass = 9;
    Gameplay().SpawnLevel();
    EXPECT_EQ(SpawnedLevel().Characters_Stand_HallMonitor->GetTransform().Position().z, 0.0f);
}

TEST_F(GameplayController, ReportsATaskCompleteAfterTheFirstTwoTasksAndTheDayAfterTheThird) {
    Gameplay().SpawnLevel();
    for (int done : {1, 2, 3}) {
        // Nothing is collected in between: ending alone counts the task, and the third one ends
        // the day.
        SpawnedLevel().EndTask();
        EXPECT_EQ(Game().CurrentState, done < 3 ? GameState::TaskComplete : GameState::DayComplete) << done;
    }
}

}  // namespace schoolday::testing
