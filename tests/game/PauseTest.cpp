// Pausing a day: the pause menu lies over whatever the day shows, and its
// buttons answer until it closes.
#include <functional>
#include <ostream>

#include "ads/AdsManager.h"
#include "flow/PauseMenuUIHandler.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

class Pause : public GameTest {
protected:
    static constexpr const char* kPauseBtn = "click GamePlayScreen/PauseBtn";
    static constexpr const char* kResumeBtn = "click GamePlayScreen/PauseMenu/ResumetBtn";
    static constexpr const char* kHomeBtn = "click GamePlayScreen/PauseMenu/HomeBtn";
    static constexpr const char* kConfirmHomeBtn = "click GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn";
    static constexpr const char* kCancelHomeBtn = "click GamePlayScreen/PauseMenu/HomeConfirm/Panel/CancelHomeBtn";

    // From the main menu into day `day`, tapped to start.
    void PlayDay(int day) {
        Store().SetInt("CurrentLevel", day);
        ReachMainMenu();
        StartDay();
        Do("click GamePlayScreen/TapToStartBtn");
    }
    // Plays frames until `ready` holds of the task report; false after `seconds`.
    bool WaitForTask(const std::function<bool(const nlohmann::json&)>& ready, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const nlohmann::json task = Do("state")["task"];
            if (task.is_object() && ready(task)) return true;
            Do("frames 1");
        }
        return false;
    }
};

// Each kind of screen a day shows, at a moment a player would reach for the
// pause button. Days of data/days.json: each kind comes first on one of them.
struct TaskScreenCase {
    const char* name;
    int day;
    bool (*ready)(const nlohmann::json& task);
    // Pick a raised hand first, so the judgement buttons are up.
    bool pickAStudent = false;
};

void PrintTo(const TaskScreenCase& c, std::ostream* out) { *out << c.name; }

bool PaperRowsUp(const nlohmann::json& task) { return task.contains("rows"); }
bool HallDecisionUp(const nlohmann::json& task) { return task.contains("rightDecision"); }
bool HandsUp(const nlohmann::json& task) { return task.value("chooseStudent", false) && !task["handsUp"].empty(); }
bool TestRunning(const nlohmann::json& task) { return task["kind"] == "FindCheater" && task["cheater"].is_object(); }

const TaskScreenCase kTaskScreens[] = {
    {"FindTheCheater", 0, TestRunning},      {"Drawing", 1, PaperRowsUp},
    {"HallwayDecision", 2, HallDecisionUp}, {"QuestionWithHandsUp", 3, HandsUp},
    {"QuestionBeingJudged", 3, HandsUp, true}, {"TextPaper", 4, PaperRowsUp},
    {"Paper", 5, PaperRowsUp},
};

class PauseOverTaskScreen : public Pause, public ::testing::WithParamInterface<TaskScreenCase> {};

TEST_P(PauseOverTaskScreen, ResumeAndHomeBothAnswer) {
    const TaskScreenCase& c = GetParam();
    PlayDay(c.day);
    ASSERT_TRUE(WaitForTask(c.ready, 12));
    if (c.pickAStudent) {
        Do("tap " + Do("state")["task"]["handsUp"][0].get<std::string>());
        Do("wait 1.6");
        ASSERT_TRUE(Do("state")["task"]["buttons"]["yes"]["active"].get<bool>());
    }

    Do(kPauseBtn);
    Do(kResumeBtn);
    EXPECT_EQ(Do("state")["gameState"], "GamePlay");
    Do(kPauseBtn);
    Do(kHomeBtn);
    Do(kConfirmHomeBtn);
    EXPECT_EQ(Do("state")["gameState"], "SplashScreen");
    Do("frames 1");
    EXPECT_EQ(Level(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PauseOverTaskScreen, ::testing::ValuesIn(kTaskScreens),
                         [](const ::testing::TestParamInfo<TaskScreenCase>& info) { return info.param.name; });

}  // namespace schoolday::testing

namespace schoolday::testing {

// Checks made every frame (the cross-hair's fill, the view's drag and its
// smoothing, the tap on a student) hold still while the menu is up.
TEST_F(Pause, HoldsTheTestStillUntilResumed) {
    PlayDay(0);
    ASSERT_TRUE(WaitForTask(TestRunning, 4));
    Do("aim " + Do("state")["task"]["cheater"]["path"].get<std::string>());
    Do(kPauseBtn);
    const float fill = Do("state")["task"]["fill"];
    ASSERT_LT(fill, 1.0f);
    const glm::quat view = SpawnedLevel().GamePlayCam->GetTransform().LocalRotation();

    for (int frame = 0; frame < 120; ++frame) Do("look 0.5 0.2");
    const nlohmann::json task = Do("state")["task"];
    EXPECT_EQ(task["fill"], fill);
    EXPECT_EQ(task["caught"], 0);
    EXPECT_EQ(SpawnedLevel().GamePlayCam->GetTransform().LocalRotation(), view);

    Do(kResumeBtn);
    Do("frames 101");
    EXPECT_EQ(Do("state")["task"]["caught"], 1);
}

TEST_F(Pause, ATapOnTheMenuChoosesNoStudentBehindIt) {
    PlayDay(3);
    ASSERT_TRUE(WaitForTask(HandsUp, 8));
    const std::string student = Do("state")["task"]["handsUp"][0];
    Do(kPauseBtn);
    Do("tap " + student);
    Do("frames 2");
    EXPECT_TRUE(Do("state")["task"]["chooseStudent"].get<bool>());

    Do(kResumeBtn);
    Do("tap " + student);
    EXPECT_EQ(Do("state")["task"]["currentStudent"], student);
}

}  // namespace schoolday::testing

namespace schoolday::testing {

TEST_F(Pause, HomeAsksFirstAndOnlyTheAnswerGoesHome) {
    PlayDay(0);
    Do(kPauseBtn);
    Do(kHomeBtn);
    // Until the question is answered its answers are the menu's only
    // buttons; the day stays paused.
    EXPECT_TRUE(IsActive("GamePlayScreen/PauseMenu/HomeConfirm"));
    EXPECT_FALSE(Try(kResumeBtn)["ok"]);
    EXPECT_FALSE(Try(kHomeBtn)["ok"]);
    EXPECT_EQ(Do("state")["gameState"], "LevelPaused");
    EXPECT_NE(Level(), nullptr);

    Do(kCancelHomeBtn);
    EXPECT_FALSE(IsActive("GamePlayScreen/PauseMenu/HomeConfirm"));
    EXPECT_TRUE(IsActive("GamePlayScreen/PauseMenu/ResumetBtn"));
    EXPECT_EQ(Do("state")["gameState"], "LevelPaused");
    // A menu opened again opens on its own buttons, not on an old question.
    Do(kHomeBtn);
    Gameplay().PauseMenu->SetActive(false);
    Gameplay().PauseMenu->SetActive(true);
    EXPECT_FALSE(IsActive("GamePlayScreen/PauseMenu/HomeConfirm"));
    EXPECT_TRUE(IsActive("GamePlayScreen/PauseMenu/HomeBtn"));

    Do(kHomeBtn);
    EXPECT_EQ(AdsManager::Instance->VideoRequests(), 0);
    Do(kConfirmHomeBtn);
    EXPECT_EQ(AdsManager::Instance->VideoRequests(), 1);
    EXPECT_EQ(Do("state")["gameState"], "SplashScreen");
}

// What Escape and the back action press: the pause button during a day,
// Resume while paused, "keep playing" while Home asks, nothing elsewhere.
TEST_F(Pause, TheBackActionTogglesPauseOnlyDuringADay) {
    auto back = [] {
        platform::Button* button = PauseMenuUIHandler::BackActionButton();
        return button ? button->GetGameObject().Path() : std::string("none");
    };
    ReachMainMenu();
    EXPECT_EQ(back(), "none");
    StartDay();
    EXPECT_EQ(back(), "none") << "before the tap to start there is no pause";
    Do("click GamePlayScreen/TapToStartBtn");
    EXPECT_EQ(back(), "GamePlayScreen/PauseBtn");
    Do(kPauseBtn);
    EXPECT_EQ(back(), "GamePlayScreen/PauseMenu/ResumetBtn");
    Do(kHomeBtn);
    EXPECT_EQ(back(), "GamePlayScreen/PauseMenu/HomeConfirm/Panel/CancelHomeBtn");
    Do(kCancelHomeBtn);
    Do(kResumeBtn);
    EXPECT_EQ(back(), "GamePlayScreen/PauseBtn");
    Game().ChangeGameState(GameState::TaskComplete);
    EXPECT_EQ(back(), "none");
}

TEST_F(Pause, ATaskOrDayThatEndsWhilePausedIsWhereResumeGoes) {
    const struct {
        GameState ending;
        const char* name;
        const char* collect;
        const char* after;
    } cases[] = {{GameState::TaskComplete, "TaskComplete", "TaskCompleteScreen/CollectBtn", "GamePlay"},
                 {GameState::DayComplete, "DayComplete", "DayComplete_Screen/CollectBtn", "ClassSelection"}};
    PlayDay(0);
    for (const auto& c : cases) {
        Do(kPauseBtn);
        // A decision taken in the frame before the pause ends the task.
        Game().ChangeGameState(c.ending);
        Do(kResumeBtn);
        const nlohmann::json state = Do("state");
        EXPECT_EQ(state["gameState"], c.name);
        EXPECT_FLOAT_EQ(state["timeScale"].get<float>(), 1.0f);
        EXPECT_TRUE(Try(std::string("click ") + c.collect)["ok"]) << c.collect;
        Do("wait 0.2");
        EXPECT_EQ(Do("state")["gameState"], c.after);
    }
}

TEST_F(Pause, BeingCalledAwayPausesOnlyADayInPlay) {
    ReachMainMenu();
    EXPECT_FALSE(PauseMenuUIHandler::PauseForInterruption());
    EXPECT_EQ(Do("state")["gameState"], "MainMenu");
    PlayDay(0);
    EXPECT_TRUE(PauseMenuUIHandler::PauseForInterruption());
    const nlohmann::json state = Do("state");
    EXPECT_EQ(state["gameState"], "LevelPaused");
    EXPECT_FLOAT_EQ(state["timeScale"].get<float>(), 0.00001f);
    EXPECT_TRUE(IsActive("GamePlayScreen/PauseMenu"));
    // Already paused: a second call changes nothing and asks for no second ad.
    const int interstitials = AdsManager::Instance->InterstitialRequests();
    EXPECT_FALSE(PauseMenuUIHandler::PauseForInterruption());
    EXPECT_EQ(AdsManager::Instance->InterstitialRequests(), interstitials);
}

}  // namespace schoolday::testing
