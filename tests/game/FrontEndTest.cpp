/*
 * Checks the way from the splash to class selection, and how the driver answers a click that
 * cannot land. A fresh session shows the splash, then the age question; confirming it stores
 * FirstTimeEntry, the key ReachMainMenu sets to skip the question. Commands expected to succeed go
 * through Do, which fails the test on an error, while refused ones go through Try so that their
 * reason can be read.
 */
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

class FrontEnd : public GameTest {};

TEST_F(FrontEnd, AFreshInstallAsksTheAgeQuestionAfterTheSplash) {
    // The two waits bracket the change of screen: still the splash after 2.95 seconds, gone 0.1
    // seconds later.
    Do("wait 2.95");
    EXPECT_EQ(Do("state")["gameState"], "SplashScreen");
    Do("wait 0.1");
    const nlohmann::json state = Do("state");
    EXPECT_EQ(state["gameState"], "AgeSelectionScreen");
    // Comparing the whole list also rules out a second screen left open.
    EXPECT_EQ(state["screens"], nlohmann::json::array({"AgeSelectionScreen"}));
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), 0);
    EXPECT_EQ(Store().GetInt("UnlockedLevel", 1), 1);
}

TEST_F(FrontEnd, ConfirmingTheAgeStoresItAndOpensTheMainMenu) {
    Do("waitfor AgeSelectionScreen 3.5");
    Do("click AgeSelectionScreen/ConfirmBtn");
    const nlohmann::json state = Do("state");
    EXPECT_EQ(state["gameState"], "MainMenu");
    EXPECT_EQ(state["store"]["FirstTimeEntry"], 1);
    EXPECT_FALSE(IsActive("AgeSelectionScreen"));
}

TEST_F(FrontEnd, TheAgeChoiceStartsAtTheFirstEntry) {
    Do("waitfor AgeSelectionScreen 3.5");
    EXPECT_EQ(Do("get AgeSelectionScreen/AgeSelectionDropDown")["components"]["Dropdown"]["value"], 0);
}

TEST_F(FrontEnd, PlayLeadsToClassSelection) {
    ReachMainMenu();
    Do("click MainMenu/PlayBtn");
    EXPECT_EQ(Do("state")["gameState"], "ClassSelection");
}

TEST_F(FrontEnd, ClicksThatCannotReachAButtonSayWhy) {
    struct Case {
        const char* command;
        const char* reason;
    };
    const Case cases[] = {
        {"click MainMenu/PlayBtn", "inactive"},
        {"click Nowhere/Button", "unknown path"},
        {"click SplashScreen/Title", "not a button"},
        {"click SplashScreen", "not a widget"},
    };
    for (const Case& c : cases) {
        const nlohmann::json answer = Try(c.command);
        EXPECT_FALSE(answer["ok"]) << c.command;
        // Only part of the message has to match, so its other wording may change.
        EXPECT_NE(answer["error"].get<std::string>().find(c.reason), std::string::npos) << answer["error"];
    }
    // The game goes on after a failed command.
    Do("frames 1");
}

TEST_F(FrontEnd, ThePauseMenuCoversTheGameplayButtons) {
    ReachMainMenu();
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    Do("click GamePlayScreen/PauseBtn");
    // The button is still there under the open menu, so the refusal has to name what covers it.
    const nlohmann::json answer = Try("click GamePlayScreen/PauseBtn");
    EXPECT_NE(answer["error"].get<std::string>().find("covered by GamePlayScreen/PauseMenu"), std::string::npos)
        << answer["error"];
}

}  // namespace schoolday::testing
