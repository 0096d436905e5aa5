// Class selection: unlocks by the day counter, browsing, taking a job,
// paying for a locked class, the NotEnoughCash panel and the video reward.
#include <climits>

#include "ads/AdsManager.h"
#include "career/ClassSelectionUIHandler.h"
#include "career/StoreManager.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

// Drives the class selection screen by its real buttons and reads it back through object paths.
// The helpers add the screen's name, so tests pass only the part of the path below it.
class ClassSelection : public GameTest {
protected:
    // The day is stored before the screen opens, because entering class selection is what unlocks
    // the classes due by that day. Without an argument, only the first class is open.
    void Open(int day = 0) {
        Store().SetInt("CurrentLevel", day);
        ReachMainMenu();
        Do("click MainMenu/PlayBtn");
        Do("frames 1");
    }
    ClassSelectionUIHandler& Screen() { return ComponentAt<ClassSelectionUIHandler>("ClassSelectionScreen"); }
    bool Shown(const std::string& path) { return IsActive("ClassSelectionScreen/" + path); }
    std::string Text(const std::string& path) {
        return Do("get ClassSelectionScreen/" + path)["components"]["Text"]["text"];
    }
    int Coins() { return StoreManager::storeManager->GetTotalEarnedCoins(); }
    void SetCoins(int coins) { StoreManager::storeManager->SetTotalEarnedCoins(coins); }
    // Presses the real right arrow, which is hidden on the last of the four classes. From the
    // first class, at most 3 steps make sense.
    void Browse(int steps) {
        for (int i = 0; i < steps; ++i) Do("click ClassSelectionScreen/RightBtn");
    }
};

TEST_F(ClassSelection, FirstShowsTheFirstClassOpenWithOnlyTheRightArrow) {
    Open();
    EXPECT_EQ(Text("className"), "Primary School");
    // The text can be read even when its label is hidden, and for an open class the price label is
    // hidden.
    EXPECT_EQ(Text("ClassCost"), "0");
    EXPECT_TRUE(Screen().TakeJobBtn->interactable);
    EXPECT_FALSE(Shown("LeftBtn"));
    EXPECT_TRUE(Shown("RightBtn"));
    EXPECT_TRUE(Shown("ClassImageReference[0]"));
    EXPECT_FALSE(Shown("ClassImageReference[1]"));
}

TEST_F(ClassSelection, UnlocksClassesFromDaysFourNineAndFourteen) {
    struct Case {
        int day;
        int classIndex;
        bool unlocked;
    };
    // The rows must stay in rising order of days. An unlocked class stays unlocked, so each "still
    // locked" row has to run before the day that opens its class.
    const Case cases[] = {{3, 1, false}, {4, 1, true},  {8, 2, false}, {9, 2, true},
                          {13, 3, false}, {14, 3, true}, {30, 3, true}};
    for (const Case& c : cases) {
        Store().SetInt("CurrentLevel", c.day);
        Game().ChangeGameState(GameState::ClassSelection);
        EXPECT_EQ(ClassSelectionUIHandler::IsUnlocked(c.classIndex), c.unlocked) << "day " << c.day << " class " << c.classIndex;
        // Leaving the screen makes the next row enter it anew, which is when the newly stored day
        // takes effect.
        Game().ChangeGameState(GameState::MainMenu);
    }
}

TEST_F(ClassSelection, AClassThatUnlockedStaysUnlocked) {
    Open(14);
    Game().ChangeGameState(GameState::MainMenu);
    // Turns the day back to 0, where only the first class would open by the counter. Classes 1 to
    // 3 can then be open only because their earlier unlock was kept.
    Store().SetInt("CurrentLevel", 0);
    Game().ChangeGameState(GameState::ClassSelection);
    for (int classIndex : {1, 2, 3}) EXPECT_TRUE(ClassSelectionUIHandler::IsUnlocked(classIndex)) << classIndex;
}

TEST_F(ClassSelection, BrowsingHidesTheRightArrowOnTheLastClassAndTheLeftOnTheFirst) {
    Open();
    Browse(1);
    EXPECT_TRUE(Shown("LeftBtn"));
    EXPECT_TRUE(Shown("RightBtn"));
    EXPECT_EQ(Text("className"), "High School");
    EXPECT_EQ(Text("ClassCost"), "150");
    // Two more steps lead from class 1 to class 3, the last one. The three presses of the left
    // arrow below bring the screen back to class 0.
    Browse(2);
    EXPECT_FALSE(Shown("RightBtn"));
    EXPECT_TRUE(Shown("ClassImageReference[3]"));
    EXPECT_FALSE(Shown("ClassImageReference[0]"));
    for (int i = 0; i < 3; ++i) Do("click ClassSelectionScreen/LeftBtn");
    EXPECT_FALSE(Shown("LeftBtn"));
    EXPECT_EQ(Screen().CurrentSelectedClass, 0);
}

TEST_F(ClassSelection, MovesTheRoomPropsToTheClassOnShow) {
    Open();
    Browse(2);
    Do("wait 0.4");
    // The position is compared exactly, so the props must have come to rest by now and not just be
    // near the place of class 2.
    EXPECT_EQ(Find("Environment_DynamicProps").GetTransform().Position(), glm::vec3(0.0f, 0.0f, -22.0f));
}

TEST_F(ClassSelection, TheTakeJobButtonWorksOnlyInAnUnlockedClass) {
    // On day 4 class 1 is open and class 2 stays shut until day 9. In the locked class the button
    // is disabled but remains visible.
    Open(4);
    Browse(1);
    EXPECT_TRUE(Screen().TakeJobBtn->interactable);
    Browse(1);
    EXPECT_FALSE(Screen().TakeJobBtn->interactable);
    EXPECT_TRUE(Shown("TakeJobBtn"));
}

// The right arrow is pressed three times in all, with a step back and a visit to the main menu
// between. A single request shows that entering the screen again does not start the count afresh.
TEST_F(ClassSelection, OnlyTheFirstForwardPressShowsAVideo) {
    Open();
    Browse(2);
    Do("click ClassSelectionScreen/LeftBtn");
    Game().ChangeGameState(GameState::MainMenu);
    Game().ChangeGameState(GameState::ClassSelection);
    Do("frames 1");
    Browse(1);
    EXPECT_EQ(AdsManager::Instance->VideoRequests(), 1);
}

// The hallway position expected for each class. It is compared exactly, so the numbers must match
// the level's own placement.
struct JobCase {
    int classIndex;
    float hallwayZ;
};
class TakingAJob : public ClassSelection, public ::testing::WithParamInterface<JobCase> {};

TEST_P(TakingAJob, StartsTheDayWithTheHallwayAtTheClass) {
    const JobCase c = GetParam();
    // Day 14 is the first on which all four classes are open, so every row can take its job
    // without paying.
    Open(14);
    Browse(c.classIndex);
    Do("click ClassSelectionScreen/TakeJobBtn");
    Do("frames 1");
    // Stops the test here if no day began, because the checks below reach into the spawned level.
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(GameConstants::CurrentSelectedClass, c.classIndex);
    EXPECT_EQ(SpawnedLevel().Characters_Stand_HallMonitor->GetTransform().Position().z, c.hallwayZ);
}

INSTANTIATE_TEST_SUITE_P(Classes, TakingAJob,
                         ::testing::Values(JobCase{0, 0.0f}, JobCase{1, -11.5f}, JobCase{2, -22.5f},
                                           JobCase{3, -33.5f}));

// The balance before, whether it covers class 1's price of 150, and the balance at the end. A
// refused payment leaves the coins as they were, so left then equals coins.
struct PayCase {
    int coins;
    bool pays;
    int left;
    // The pay button's caption before it is pressed.
    const char* caption;
};
class PayingForAClass : public ClassSelection, public ::testing::WithParamInterface<PayCase> {};

// With enough coins the pay button opens a question and only the yes button spends. With too few
// it skips the question and shows NotEnoughCash.
TEST_P(PayingForAClass, StartsTheDayWhenTheCoinsCoverThePriceAndOtherwiseShowsNotEnoughCash) {
    const PayCase c = GetParam();
    Open();
    SetCoins(c.coins);
    Browse(1);
    Do("frames 1");
    EXPECT_EQ(Text("PayBtn/Label"), c.caption);
    Do("click ClassSelectionScreen/PayBtn");
    if (c.pays) {
        // Nothing is spent before the player says yes to the price and the balance after.
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Text("PayConfirm/QuestionText"), "Pay 150 coins to work here today?");
        EXPECT_EQ(Text("PayConfirm/BalanceAfterText"), "You will have " + std::to_string(c.left) + " coins left");
        Do("click ClassSelectionScreen/PayConfirm/YesBtn");
    }
    // Holds for both outcomes: the question has closed after a yes, and it is not on show when the
    // coins fall short.
    EXPECT_FALSE(Shown("PayConfirm"));
    EXPECT_EQ(Do("state")["gameState"], c.pays ? "GamePlay" : "ClassSelection");
    EXPECT_EQ(Coins(), c.left);
    if (c.pays) {
        EXPECT_EQ(Screen().CurrencyAfterDeductions, c.left);
        EXPECT_EQ(GameConstants::CurrentSelectedClass, 1);
    } else {
        EXPECT_TRUE(Shown("NotEnoughCash"));
    }
}

// 150 and 149 sit on either side of the price. The shortfall in the caption is the price less the
// balance, 150 - 20 = 130, and a shortfall of one uses the singular.
INSTANTIATE_TEST_SUITE_P(Balances, PayingForAClass,
                         ::testing::Values(PayCase{150, true, 0, "Pay & work today"},
                                           PayCase{149, false, 149, "Need 1 more coin"},
                                           PayCase{20, false, 20, "Need 130 more coins"},
                                           PayCase{1000, true, 850, "Pay & work today"}));

TEST_F(ClassSelection, NotNowLeavesTheCoinsAndTheClassAsTheyWere) {
    Open();
    SetCoins(500);
    Browse(1);
    Do("click ClassSelectionScreen/PayBtn");
    Do("click ClassSelectionScreen/PayConfirm/NoBtn");
    EXPECT_FALSE(Shown("PayConfirm"));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Do("state")["gameState"], "ClassSelection");
}

TEST_F(ClassSelection, PayingForALockedClassDoesNotUnlockIt) {
    Open();
    SetCoins(500);
    Browse(1);
    Do("click ClassSelectionScreen/PayBtn");
    Do("click ClassSelectionScreen/PayConfirm/YesBtn");
    // Paying buys one day's work. The unlock has its own key, which must not be set by the
    // payment.
    EXPECT_NE(Store().GetInt("UnlockedCharacter1", 0), 1);
    Game().ChangeGameState(GameState::ClassSelection);
    // Going to the neighbouring class and back makes the screen set up class 1 again, so the
    // disabled button is not just left over from before.
    Do("click ClassSelectionScreen/LeftBtn");
    Do("click ClassSelectionScreen/RightBtn");
    EXPECT_FALSE(Screen().TakeJobBtn->interactable);
}

TEST_F(ClassSelection, APayControlOfferingAnotherClassCannotOverdrawTheBalance) {
    Open();
    SetCoins(200);
    Browse(3);
    // Calls the offer for class 1 while class 3 is on show. The 200 coins would cover class 1's
    // price of 150, but the mismatched call must spend nothing and open the panel.
    Screen().UnlockSpecialOffer(1);
    EXPECT_EQ(Coins(), 200);
    EXPECT_TRUE(Shown("NotEnoughCash"));
}

TEST_F(ClassSelection, NotEnoughCashOffersTheVideoAndCloses) {
    // No balance is set, so the test relies on a fresh game holding less than the 150 that class 1
    // costs.
    Open();
    Browse(1);
    Do("click ClassSelectionScreen/PayBtn");
    EXPECT_TRUE(Shown("NotEnoughCash/WatchVideoBtn"));
    // The two offers swap places: BestOffer shows while the panel is open, and SimpleOffer returns
    // once it closes.
    EXPECT_TRUE(Shown("BestOffer"));
    EXPECT_FALSE(Shown("SimpleOffer"));
    Do("click ClassSelectionScreen/NotEnoughCash/CloseBtn");
    EXPECT_FALSE(Shown("NotEnoughCash"));
    EXPECT_TRUE(Shown("SimpleOffer"));
    EXPECT_FALSE(Shown("BestOffer"));
}

TEST_F(ClassSelection, AVideoRewardAddsTheVideoRewardAndTheLabelShowsIt) {
    Open();
    const int before = Coins();
    // Calls the reward's handler directly, so no video has to play. The balance changes at once,
    // while the label is given half a second to follow.
    Screen().RewardedVideoCompleteAction();
    EXPECT_EQ(Coins(), before + StoreManager::storeManager->VideoReward);
    Do("wait 0.5");
    EXPECT_EQ(Do("get CurrencyBg/CoinPanel/CurrencyText")["components"]["Text"]["text"],
              std::to_string(before + StoreManager::storeManager->VideoReward));
}

TEST_F(ClassSelection, AVideoRewardOnAFullPurseStopsAtTheLargestBalance) {
    Open();
    // Leaves room for only 10 more coins, so a reward above that must stop at INT_MAX instead of
    // wrapping to a negative balance.
    SetCoins(INT_MAX - 10);
    Screen().RewardedVideoCompleteAction();
    EXPECT_EQ(Coins(), INT_MAX);
}

}  // namespace schoolday::testing

namespace schoolday::testing {

// The stored day, the number of steps to the right, and the text expected on the lock. Browsing
// starts at the first class, so the steps equal the class index.
struct LockCase {
    int day;
    int browse;
    // Empty for a class that is open that day.
    std::string opens;
};
class LockOnShow : public ClassSelection, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockOnShow, ALockedClassShowsItsLockTheDayItOpensAndThePayOfferAndAnOpenOneNeither) {
    const LockCase c = GetParam();
    Open(c.day);
    Browse(c.browse);
    Do("frames 1");
    const bool locked = !c.opens.empty();
    EXPECT_EQ(Shown("LockBadge"), locked);
    if (locked) {
        EXPECT_EQ(Text("LockBadge/OpensText"), c.opens);
    }
    EXPECT_EQ(Shown("PayBtn"), locked);
    EXPECT_EQ(Shown("ClassCost"), locked);
    // Either of the two offers will do, as which one shows is not the point here. An open class
    // must show neither.
    EXPECT_EQ(Shown("SimpleOffer") || Shown("BestOffer"), locked);
    EXPECT_EQ(Screen().TakeJobBtn->interactable, !locked);
}

// The wait is the class's unlock day less the stored day. Classes 1, 2 and 3 open on days 4, 9 and
// 14, so on day 3 class 1 needs 1 more day and class 2 needs 6.
INSTANTIATE_TEST_SUITE_P(Days, LockOnShow,
                         ::testing::Values(LockCase{0, 0, ""}, LockCase{0, 1, "Opens in 4 days"},
                                           LockCase{2, 1, "Opens in 2 days"}, LockCase{3, 1, "Opens in 1 day"},
                                           LockCase{3, 2, "Opens in 6 days"}, LockCase{4, 1, ""},
                                           LockCase{0, 3, "Opens in 14 days"}));

TEST_F(ClassSelection, TheBackButtonReturnsToTheMainMenu) {
    Open();
    Do("click ClassSelectionScreen/BackBtn");
    EXPECT_EQ(Do("state")["gameState"], "MainMenu");
    EXPECT_TRUE(IsActive("MainMenu"));
    EXPECT_FALSE(IsActive("ClassSelectionScreen"));
    // Going in a second time shows that the back button leaves the main menu in working order.
    Do("click MainMenu/PlayBtn");
    EXPECT_EQ(Do("state")["gameState"], "ClassSelection");
}

TEST_F(ClassSelection, NotEnoughCashNamesTheBalanceThePriceAndTheVideosCoins) {
    Open();
    SetCoins(37);
    Browse(1);
    Do("click ClassSelectionScreen/PayBtn");
    // The coin label follows the balance with a delay of up to half a second, so the wait is a
    // little longer than that.
    Do("wait 0.6");
    EXPECT_EQ(Text("NotEnoughCash/Balance/CurrencyText"), "37");
    EXPECT_EQ(Text("NotEnoughCash/PriceText"), "150");
    EXPECT_EQ(Text("NotEnoughCash/VideoRewardText"), "+" + std::to_string(StoreManager::storeManager->VideoReward));
}

}  // namespace schoolday::testing
