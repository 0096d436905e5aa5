/*
 * Puts the game into one state after another by calling ChangeGameState directly, then checks what
 * each change did to ad requests, to the objects on screen and to the GameManager instance. End
 * results are read after the change, by object path or from the state report. The order of steps
 * inside a single change can't be read that way, so a probe component notes it from its own
 * OnDisable.
 */
#include "ads/AdsManager.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

namespace {
// Records what else was on screen at the moment its object was hidden.
class HideProbe : public platform::ComponentOf<HideProbe> {
public:
    static constexpr std::string_view kTypeName = "HideProbe";
    platform::Ref<platform::GameObject> watched;
    bool watchedActiveAtHide = false;
    // Tells a hide that found the watched object inactive from no hide at all; watchedActiveAtHide
    // is false in both cases.
    bool hidden = false;

protected:
    void OnDisable() override {
        hidden = true;
        watchedActiveAtHide = watched && watched->ActiveInHierarchy();
    }
};
}  // namespace

class StateMachine : public GameTest {};

TEST_F(StateMachine, AsksForOneInterstitialOnEachBreakAndNeverOtherwise) {
    struct Case {
        GameState state;
        int interstitials;
    };
    // The rows run in order on one game, each starting from the state the last one left, so
    // GamePlay has to stay just before LevelPaused.
    const Case cases[] = {
        {GameState::TaskComplete, 1}, {GameState::DayComplete, 1},  {GameState::MainMenu, 0},
        {GameState::ClassSelection, 0}, {GameState::GameSettings, 0}, {GameState::CharacterSelection, 0},
        {GameState::AgeSelectionScreen, 0}, {GameState::GamePlay, 0},
        // A pause is taken from play only.
        {GameState::LevelPaused, 1},
    };
    for (const Case& c : cases) {
        // The request count runs on across rows, so each row is judged by its own increase: after
        // the first two rows have added 2, MainMenu must still add 0.
        const int before = AdsManager::Instance->InterstitialRequests();
        Game().ChangeGameState(c.state);
        EXPECT_EQ(AdsManager::Instance->InterstitialRequests() - before, c.interstitials) << EnumName(c.state);
    }
}

TEST_F(StateMachine, ShowNoAdsKeepsEveryBreakFreeOfAds) {
    Game().ShowNoAds = true;
    for (GameState state : {GameState::TaskComplete, GameState::DayComplete, GameState::GamePlay, GameState::LevelPaused})
        Game().ChangeGameState(state);
    EXPECT_EQ(AdsManager::Instance->InterstitialRequests(), 0);
}

TEST_F(StateMachine, ShowsClassSelectionAndHidesTheClassroomBeforeTheDayCompleteScreenGoes) {
    auto& probe = Find("DayComplete_Screen").AddComponent<HideProbe>();
    probe.watched = Find("ClassSelectionScreen");
    Game().ChangeGameState(GameState::DayComplete);
    // Both must be showing first, or finding them hidden after the next change would prove
    // nothing.
    ASSERT_TRUE(IsActive("DayComplete_Screen"));
    ASSERT_TRUE(IsActive("Environment_StaticProps"));

    Game().ChangeGameState(GameState::ClassSelection);
    EXPECT_TRUE(probe.hidden);
    EXPECT_TRUE(probe.watchedActiveAtHide);
    for (const char* path : {"ClassRoomWalls", "Environment_StaticProps", "TeacherForClass", "TeacherForHall",
                             "DayComplete_Screen", "DayCompleteParticles"})
        EXPECT_FALSE(IsActive(path)) << path;
    EXPECT_TRUE(IsActive("Environment_PropsForClassSelection"));
}

TEST_F(StateMachine, EnteringPlayFromClassSelectionHidesTheSelectionObjects) {
    Game().ChangeGameState(GameState::ClassSelection);
    Game().ChangeGameState(GameState::GamePlay);
    for (const char* path : {"Environment_PropsForClassSelection", "ClassSelectionScreen", "CurrencyBg",
                             "ClassSelectedManager"})
        EXPECT_FALSE(IsActive(path)) << path;
    for (const char* path : {"GamePlayScreen", "Environment_StaticProps", "ClassRoomWalls"})
        EXPECT_TRUE(IsActive(path)) << path;
}

TEST_F(StateMachine, LeavingPlayForACompletionScreenKeepsTheStaticPropsAndHidesTheButtons) {
    Game().ChangeGameState(GameState::GamePlay);
    Gameplay().GPButtonShow();
    for (GameState done : {GameState::TaskComplete, GameState::DayComplete}) {
        Game().ChangeGameState(GameState::GamePlay);
        // The previous round's completion state hid the buttons, so they are shown again;
        // otherwise the DayComplete round would pass on what TaskComplete did.
        Gameplay().GPButtonShow();
        Game().ChangeGameState(done);
        EXPECT_FALSE(IsActive("GamePlayScreen"));
        // The parent screen is already hidden, so only the button's own flag shows that it was
        // switched off too.
        EXPECT_FALSE(Find("GamePlayScreen/TapToStartBtn").ActiveSelf());
        EXPECT_TRUE(IsActive("Environment_StaticProps"));
    }
}

TEST_F(StateMachine, SettingsAndPauseChangeNothingOnScreen) {
    Game().ChangeGameState(GameState::GamePlay);
    const nlohmann::json before = Do("state")["screens"];
    for (GameState state : {GameState::GameSettings, GameState::LevelPaused}) {
        Game().ChangeGameState(state);
        EXPECT_EQ(Do("state")["screens"], before) << EnumName(state);
    }
}

TEST_F(StateMachine, ASecondGameManagerRemovesItselfAndTheFirstStays) {
    GameManager* first = GameManager::gameManager.Get();
    Rt().Scene().CreateObject("AnotherGameManager").AddComponent<GameManager>();
    // Gives the second manager a frame to be gone before the scene is searched for it.
    Do("frames 1");
    EXPECT_EQ(GameManager::gameManager.Get(), first);
    EXPECT_EQ(Rt().Scene().Find("AnotherGameManager"), nullptr);
}

}  // namespace schoolday::testing
