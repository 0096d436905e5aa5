// A new teacher's career through the real program: the starting coins, a
// locked class, a rewarded video for more coins, paying for a day there.
#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace schoolday::testing {

using nlohmann::json;

namespace {
// Plays the opening of a career in a separate game process, sending text commands and checking the
// JSON answers. Both tests go from an empty in-memory store to class selection, browse to a locked
// class and ask for a coin video when the money is short. They differ in whether that video is
// finished or closed early. The helpers build on each other: each expects the screen that the one
// before it left.
constexpr int kStartingCoins = 100;
constexpr int kVideoReward = 50;

// From a fresh installation to class selection, with ads that fill.
void ReachClassSelection(DriveProcess& game) {
    // Sent before any screen can ask for an ad, so the later steps have a video to finish or
    // close.
    ASSERT_TRUE(game.Send("ads fill")["ok"]);
    ASSERT_TRUE(game.Send("waitfor AgeSelectionScreen 3.5")["ok"]);
    ASSERT_TRUE(game.Send("click AgeSelectionScreen/ConfirmBtn")["ok"]);
    ASSERT_TRUE(game.Send("click MainMenu/PlayBtn")["ok"]);
    ASSERT_TRUE(game.Send("frames 2")["ok"]);
}

// The first press of the right arrow also brings up a video; close it.
void BrowseToTheNextClass(DriveProcess& game) {
    ASSERT_TRUE(game.Send("click ClassSelectionScreen/RightBtn")["ok"]);
    if (!game.Send("state")["ads"]["onScreen"].is_null()) {
        ASSERT_TRUE(game.Send("ads close")["ok"]);
    }
}

// Works only while the coins fall short of the price: with 100 the pay button opens NotEnoughCash,
// with 150 it leads to PayConfirm instead.
void AskForTheCoinVideo(DriveProcess& game) {
    ASSERT_TRUE(game.Send("click ClassSelectionScreen/PayBtn")["ok"]);
    ASSERT_TRUE(game.Send("get ClassSelectionScreen/NotEnoughCash")["active"]);
    ASSERT_TRUE(game.Send("click ClassSelectionScreen/NotEnoughCash/WatchVideoBtn")["ok"]);
    const json onScreen = game.Send("state")["ads"]["onScreen"];
    // Stops here when no video is up, because looking up a key in a const null json throws.
    ASSERT_TRUE(onScreen.is_object());
    EXPECT_TRUE(onScreen["rewarded"]);
}

// The level's number is not known here, so a wildcard finds the object, and exactly one match is
// expected. With no match the test fails and 0 is returned, which avoids indexing an empty list.
float HallwayZ(DriveProcess& game) {
    const json found = game.Send("find Level_*/Characters_Stand_HallMonitor");
    EXPECT_EQ(found["matches"].size(), 1u) << found;
    if (found["matches"].empty()) return 0.0f;
    return game.Send("get " + found["matches"][0]["path"].get<std::string>())["transform"]["position"][2].get<float>();
}
}  // namespace

TEST(CareerEndToEnd, AVideoPaysForADayInALockedClassWithoutUnlockingIt) {
    DriveProcess game({"--memory-store", "--seed", "5"});
    ReachClassSelection(game);
    EXPECT_EQ(game.Send("state")["coins"], kStartingCoins);

    BrowseToTheNextClass(game);
    EXPECT_EQ(game.Send("get ClassSelectionScreen/className")["components"]["Text"]["text"], "High School");
    EXPECT_TRUE(game.Send("get ClassSelectionScreen/LockBadge")["active"]);
    EXPECT_EQ(game.Send("get ClassSelectionScreen/LockBadge/OpensText")["components"]["Text"]["text"], "Opens in 4 days");
    EXPECT_FALSE(game.Send("click ClassSelectionScreen/TakeJobBtn")["ok"]);

    AskForTheCoinVideo(game);
    ASSERT_TRUE(game.Send("ads finish")["ok"]);
    EXPECT_EQ(game.Send("state")["coins"], kStartingCoins + kVideoReward);

    ASSERT_TRUE(game.Send("click ClassSelectionScreen/PayBtn")["ok"]);
    ASSERT_TRUE(game.Send("click ClassSelectionScreen/PayConfirm/YesBtn")["ok"]);
    ASSERT_TRUE(game.Send("frames 2")["ok"]);
    const json state = game.Send("state");
    EXPECT_EQ(state["gameState"], "GamePlay");
    // The day costs all the coins: 100 + 50 - 150 = 0.
    EXPECT_EQ(state["coins"], 0);
    EXPECT_FLOAT_EQ(HallwayZ(game), -11.5f);
    // A missing key and a stored 0 both pass; either means that the class is still locked.
    EXPECT_EQ(state["store"].value("UnlockedCharacter1", 0), 0);
    EXPECT_EQ(game.Quit(), 0);
}

TEST(CareerEndToEnd, ASkippedVideoPaysNothingAndAWatchedOnePaysOnce) {
    DriveProcess game({"--memory-store", "--seed", "6"});
    ReachClassSelection(game);
    BrowseToTheNextClass(game);

    AskForTheCoinVideo(game);
    ASSERT_TRUE(game.Send("ads close")["ok"]);
    // Leaves time for a late payout to show before the coins are read.
    ASSERT_TRUE(game.Send("wait 1")["ok"]);
    EXPECT_EQ(game.Send("state")["coins"], kStartingCoins);

    // The panel is still open after the skipped video and is closed so that the pay button can
    // bring it up afresh.
    ASSERT_TRUE(game.Send("click ClassSelectionScreen/NotEnoughCash/CloseBtn")["ok"]);
    AskForTheCoinVideo(game);
    ASSERT_TRUE(game.Send("ads finish")["ok"]);
    ASSERT_TRUE(game.Send("wait 1")["ok"]);
    EXPECT_EQ(game.Send("state")["coins"], kStartingCoins + kVideoReward);
    EXPECT_EQ(game.Quit(), 0);
}

}  // namespace schoolday::testing
