// The coin video of class selection as the player meets it: the game's own
// card where no ad network is present, and a network's video that is not
// ready yet, which the button says and waits for.
#include "ads/AdsManager.h"
#include "ads/RewardedVideoButton.h"
#include "career/StoreManager.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

namespace {
constexpr const char* kWatch = "ClassSelectionScreen/NotEnoughCash/WatchVideoBtn";
constexpr const char* kNotReady = "ClassSelectionScreen/NotEnoughCash/NotReadyText";
}  // namespace

class CoinVideo : public GameTest {
protected:
    // The locked class's pay control, with too few coins.
    void OpenNotEnoughCash() {
        ReachMainMenu();
        Do("click MainMenu/PlayBtn");
        Do("click ClassSelectionScreen/RightBtn");
        if (!Do("state")["ads"]["onScreen"].is_null()) Do("ads close");
        Do("click ClassSelectionScreen/PayBtn");
        ASSERT_TRUE(IsActive("ClassSelectionScreen/NotEnoughCash"));
    }
    int Coins() { return StoreManager::storeManager->GetTotalEarnedCoins(); }
    std::string OverlayText(const std::string& path) { return Do("get AdOverlay/Panel/" + path)["components"]["Text"]["text"]; }
    bool WatchPressable() { return Do(std::string("get ") + kWatch)["components"]["Button"]["interactable"]; }
};

struct CardEnding {
    const char* command;
    bool pays;
};
class TheGamesOwnCard : public CoinVideo, public ::testing::WithParamInterface<CardEnding> {};

TEST_P(TheGamesOwnCard, RunsTheVideosCountdownAndPaysOnlyWhenWatchedToTheEnd) {
    OpenNotEnoughCash();
    const int before = Coins();
    Do(std::string("click ") + kWatch);
    const nlohmann::json onScreen = Do("state")["ads"]["onScreen"];
    ASSERT_TRUE(onScreen.is_object()) << "the desktop build shows a card of its own";
    EXPECT_EQ(onScreen["network"], "house");
    EXPECT_TRUE(onScreen["rewarded"]);
    EXPECT_EQ(OverlayText("Countdown"), "Reward in 5");
    EXPECT_EQ(OverlayText("Title"), "Thanks for playing!");
    Do(GetParam().command);
    EXPECT_EQ(Coins(), before + (GetParam().pays ? StoreManager::storeManager->VideoReward : 0));
    EXPECT_EQ(IsActive("ClassSelectionScreen/NotEnoughCash"), !GetParam().pays);
}

INSTANTIATE_TEST_SUITE_P(Endings, TheGamesOwnCard,
                         ::testing::Values(CardEnding{"ads finish", true}, CardEnding{"ads close", false}));

TEST_F(CoinVideo, ANetworksVideoNotReadySaysSoAndTheButtonWaitsUntilOneIs) {
    Do("ads fail");
    OpenNotEnoughCash();
    EXPECT_FALSE(IsActive(kNotReady));
    Do(std::string("click ") + kWatch);
    EXPECT_TRUE(Do("state")["ads"]["onScreen"].is_null());
    EXPECT_TRUE(IsActive(kNotReady));
    EXPECT_EQ(Do(std::string("get ") + kNotReady)["components"]["Text"]["text"],
              std::string(RewardedVideoButton::kNotReadyMessage));
    EXPECT_FALSE(WatchPressable());

    // The button asks again while it waits; once a video has loaded it is ready.
    Do("ads fill");
    Do("wait 4");
    EXPECT_FALSE(IsActive(kNotReady));
    ASSERT_TRUE(WatchPressable());
    Do(std::string("click ") + kWatch);
    const nlohmann::json onScreen = Do("state")["ads"]["onScreen"];
    ASSERT_TRUE(onScreen.is_object());
    EXPECT_TRUE(onScreen["rewarded"]);
    const std::string title = OverlayText("Title");
    EXPECT_EQ(title.find(onScreen["unit"].get<std::string>()), std::string::npos) << title;
    EXPECT_EQ(title.find(onScreen["format"].get<std::string>()), std::string::npos) << title;
    EXPECT_EQ(title.find('('), std::string::npos) << title;
}

// The ad-unit network's ad shows once; until its replacement has loaded the
// button waits rather than ask for the spent one again.
TEST_F(CoinVideo, AfterAVideoTheButtonWaitsForTheNextOne) {
    Do("ads fill");
    Do("ads latency 2");
    OpenNotEnoughCash();
    // The first press asks the networks, which fill this time.
    Do(std::string("click ") + kWatch);
    Do("wait 2.5");
    Do(std::string("click ") + kWatch);
    ASSERT_EQ(Do("state")["ads"]["onScreen"]["network"], "adunit");
    Do("ads finish");
    // Still short of the price, the player asks for another.
    StoreManager::storeManager->SetTotalEarnedCoins(0);
    Do("click ClassSelectionScreen/PayBtn");
    Do(std::string("click ") + kWatch);
    EXPECT_TRUE(Do("state")["ads"]["onScreen"].is_null());
    EXPECT_TRUE(IsActive(kNotReady));
    Do("wait 2.5");
    EXPECT_FALSE(IsActive(kNotReady));
    Do(std::string("click ") + kWatch);
    EXPECT_EQ(Do("state")["ads"]["onScreen"]["network"], "adunit");
}

}  // namespace schoolday::testing
