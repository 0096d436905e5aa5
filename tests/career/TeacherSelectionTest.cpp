// Teacher selection: tapping a figure stores the choice at once; the
// reaction cannot be interrupted; confirming moves on to class selection.
#include "ads/AdsManager.h"
#include "platform/animation/Animator.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

// Drives the teacher choice by command from the main menu and compares several views of it: the
// number kept under SelectedCharacter, the figures' animation states and active objects, and the
// ticks on the labels. Each test starts with Open, which brings up the screen the taps need. The
// store holds 0 for the female teacher and 1 for the male. A tap starts a reaction that blocks
// further taps, so a test that needs a second tap to count waits 1.5 before it.
class TeacherSelection : public GameTest {
protected:
    static constexpr const char* kFemale = "SelectedCharactersandCamera/FemaleTeacher";
    static constexpr const char* kMale = "SelectedCharactersandCamera/MaleTeacher";

    void Open() {
        ReachMainMenu();
        Do("click MainMenu/TeacherBtn");
        Do("frames 1");
    }
    // The fallback 0 makes a missing key read like a stored female teacher, so a test that must
    // tell the two apart asks HasKey.
    int Stored() { return Store().GetInt("SelectedCharacter", 0); }
    std::string State(const char* figure) {
        return std::string(ComponentAt<platform::Animator>(figure).CurrentState());
    }
};

TEST_F(TeacherSelection, TheMainMenuTeacherButtonOpensIt) {
    Open();
    EXPECT_EQ(Do("state")["gameState"], "CharacterSelection");
    EXPECT_TRUE(IsActive("CharacterSelectionScreen"));
    EXPECT_TRUE(IsActive(kFemale));
    EXPECT_TRUE(IsActive(kMale));
}

TEST_F(TeacherSelection, ATapStoresTheTappedTeacherAtOnce) {
    struct Case {
        const char* figure;
        int before;
        int stored;
    };
    Open();
    for (const Case& c : {Case{kMale, 0, 1}, Case{kFemale, 1, 0}}) {
        // Seeding the opposite value makes each tap prove a write, whatever the order of the
        // cases: 0 must become 1, and 1 must become 0.
        Store().SetInt("SelectedCharacter", c.before);
        Do(std::string("tap ") + c.figure);
        EXPECT_EQ(Stored(), c.stored) << c.figure;
        Do("wait 1.5");
    }
}

TEST_F(TeacherSelection, TheTappedTeacherCheersForAMomentAndThenStandsIdle) {
    Open();
    Do(std::string("tap ") + kMale);
    EXPECT_EQ(State(kMale), "Happy");
    EXPECT_TRUE(IsActive(std::string(kMale) + "/Cheer"));
    Do("wait 1.5");
    EXPECT_EQ(State(kMale), "Idle");
    EXPECT_FALSE(IsActive(std::string(kMale) + "/Cheer"));
}

TEST_F(TeacherSelection, ATapDuringTheReactionChangesNothing) {
    Open();
    Do(std::string("tap ") + kMale);
    Do(std::string("tap ") + kFemale);
    // The second tap would have stored 0; finding 1 shows that it was dropped.
    EXPECT_EQ(Stored(), 1);
    Do("wait 1.5");
    Do(std::string("tap ") + kFemale);
    EXPECT_EQ(Stored(), 0);
}

TEST_F(TeacherSelection, ConfirmingWithoutATapPlaysAsTheFemaleTeacherAndAsksForAnInterstitial) {
    Open();
    // Taken after Open, so the difference counts only what the confirm click asked for.
    const int before = AdsManager::Instance->InterstitialRequests();
    Do("click CharacterSelectionScreen/ConfirmBtn");
    EXPECT_EQ(Do("state")["gameState"], "ClassSelection");
    EXPECT_EQ(AdsManager::Instance->InterstitialRequests(), before + 1);
    // Confirming does not write the default: the key stays absent and the female teacher still
    // comes into play below.
    EXPECT_FALSE(Store().HasKey("SelectedCharacter"));
    Do("click ClassSelectionScreen/TakeJobBtn");
    Do("frames 1");
    EXPECT_TRUE(Gameplay().FemaleTeacher->ActiveSelf());
    EXPECT_FALSE(Gameplay().MaleTeacher->ActiveSelf());
}

TEST_F(TeacherSelection, TheFiguresAnswerTapsOnEveryVisit) {
    Open();
    Do("click CharacterSelectionScreen/ConfirmBtn");
    // Setting the state directly returns to the menu, so the next click opens the screen a second
    // time.
    Game().ChangeGameState(GameState::MainMenu);
    Do("click MainMenu/TeacherBtn");
    Do("frames 1");
    Do(std::string("tap ") + kMale);
    EXPECT_EQ(Stored(), 1);
}

}  // namespace schoolday::testing

namespace schoolday::testing {

// Each label stands over its own figure, and only the chosen one has the tick.
TEST_F(TeacherSelection, TheChosenTeachersLabelIsTickedAndEachLabelStandsOverItsFigure) {
    Open();
    Do("frames 1");
    EXPECT_TRUE(IsActive("CharacterSelectionScreen/FemaleLabel/FemaleTick")) << "the female teacher until one is tapped";
    EXPECT_FALSE(IsActive("CharacterSelectionScreen/MaleLabel/MaleTick"));
    const float femaleX = Do("get CharacterSelectionScreen/FemaleLabel")["transform"]["position"][0];
    const float maleX = Do("get CharacterSelectionScreen/MaleLabel")["transform"]["position"][0];
    EXPECT_LT(femaleX, maleX) << "the female figure stands on the left";
    // The answer to a tap reports where it landed, which gives the figure's x to compare with the
    // label's. The tap also starts a reaction, hence the wait before the male figure is tapped.
    const float femaleAt = Do(std::string("tap ") + kFemale)["at"][0];
    EXPECT_NEAR(femaleX, femaleAt, 40.0f);
    Do("wait 1.5");
    Do(std::string("tap ") + kMale);
    Do("frames 1");
    EXPECT_FALSE(IsActive("CharacterSelectionScreen/FemaleLabel/FemaleTick"));
    EXPECT_TRUE(IsActive("CharacterSelectionScreen/MaleLabel/MaleTick"));
}

}  // namespace schoolday::testing
