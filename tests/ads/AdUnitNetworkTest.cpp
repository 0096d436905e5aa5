// The simulated ad-unit network on its own: fills, failures, the test ad
// units, reports from the frame loop, single shows, the rewarded countdown.
#include <gtest/gtest.h>

#include "platform/ads/AdUnitNetwork.h"

namespace platform::ads {

namespace {
constexpr double kFrame = 1.0 / 60.0;

// An ad-unit network with its own screen and a switch for the connection. The network is built on
// the screen, so the screen is declared first, and the reachability callback holds this object's
// address, so a Network has to stay where it was made.
struct Network {
    AdScreen screen;
    AdUnitNetwork network{screen};
    bool online = true;

    explicit Network(double fillRate = 1.0) {
        network.GetSettings().fill = {fillRate, "No fill.", 0.5};
        network.GetSettings().rewardedSeconds = 2.0;
        network.SetReachability([this] { return online; });
    }
    // Steps the screen before the network in each frame, so what happened on the screen can be
    // reported by the network in the same step. Play(kFrame) is one step, and Play(0) takes none.
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            screen.Advance(kFrame);
            network.Advance(kFrame);
        }
    }
    std::shared_ptr<RewardedAd> LoadRewarded(const std::string& id = "ca-app-pub-1/2") {
        std::shared_ptr<RewardedAd> loaded;
        network.LoadRewarded(id, {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = ad; });
        // 0.6 seconds outlasts the 0.5 second latency, so the callback has run before the local it
        // writes to goes out of scope. The result is null when the load failed.
        Play(0.6);
        return loaded;
    }
};
}  // namespace

TEST(AdUnitNetwork, FillsOrFailsByTheSettingsInForceWhenAskedAndTestUnitsAlwaysFill) {
    struct Case {
        double fillRate;
        std::string adUnit;
        bool online;
        bool fills;
    };
    // The rows change one thing at a time: a fill rate of 0 fails an ordinary unit but not the
    // test unit, while being offline or having an empty id fails even at a fill rate of 1.
    const Case cases[] = {
        {1.0, "ca-app-pub-1/2", true, true},
        {0.0, "ca-app-pub-1/2", true, false},
        {0.0, std::string(AdUnitNetwork::kTestInterstitialId), true, true},
        {1.0, "ca-app-pub-1/2", false, false},
        {1.0, "", true, false},
    };
    for (const Case& c : cases) {
        Network n(c.fillRate);
        n.online = c.online;
        // Stays empty until the callback runs, so a load that is never answered is told apart from
        // one answered without an ad.
        std::optional<bool> filled;
        n.network.LoadInterstitial(c.adUnit, {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            filled = ad != nullptr && !error;
        });
        n.Play(0.6);
        ASSERT_TRUE(filled.has_value()) << c.adUnit;
        EXPECT_EQ(*filled, c.fills) << c.adUnit << " fill " << c.fillRate << " online " << c.online;
    }
}

// With a latency of 0.5 seconds the load is still open after 0.4 and answered by 0.6. The check
// before the first Play shows that the callback does not run inside the load call itself.
TEST(AdUnitNetwork, AnswersOnlyFromTheFrameLoopAfterTheLatency) {
    Network n;
    bool answered = false;
    n.network.LoadInterstitial("ca-app-pub-1/2", {}, [&](auto, auto) { answered = true; });
    EXPECT_FALSE(answered);
    n.Play(0.4);
    EXPECT_FALSE(answered);
    n.Play(0.2);
    EXPECT_TRUE(answered);
}

TEST(AdUnitNetwork, AFullScreenAdShowsOnceAndASecondShowReportsAFailure) {
    Network n;
    auto ad = n.LoadRewarded();
    ASSERT_TRUE(ad);
    std::string failure;
    ad->OnAdFullScreenContentFailed.Add([&](const AdError& e) { failure = e.GetMessage(); });
    ad->Show(nullptr);
    n.screen.Close();
    // The close is handled in this frame. The second show likewise needs a frame before its
    // failure reaches the listener, which was added before the first show.
    n.Play(kFrame);
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show(nullptr);
    n.Play(kFrame);
    EXPECT_EQ(failure, "The ad has already been shown.");
}

TEST(AdUnitNetwork, ARewardedAdPaysOnlyOnceItsCountdownHasRunOut) {
    struct Case {
        const char* ending;
        double watchedSeconds;
        int rewards;
    };
    // The countdown is 2 seconds, so closing after 1 pays nothing and closing after 2.5 pays once.
    // In the last row Play(0) takes no step, and Finish alone ends the countdown and earns the
    // reward.
    const Case cases[] = {{"closed early", 1.0, 0}, {"watched", 2.5, 1}, {"finished at once", 0.0, 1}};
    for (const Case& c : cases) {
        Network n;
        auto ad = n.LoadRewarded();
        ASSERT_TRUE(ad);
        int rewards = 0;
        ad->Show([&](const Reward&) { ++rewards; });
        n.Play(c.watchedSeconds);
        if (c.watchedSeconds == 0.0)
            n.screen.Finish();
        else
            n.screen.Close();
        n.Play(0.1);
        EXPECT_EQ(rewards, c.rewards) << c.ending;
    }
}

TEST(AdUnitNetwork, ReportsOpeningImpressionPaidAndClosedForAShow) {
    Network n;
    std::shared_ptr<InterstitialAd> ad;
    n.network.LoadInterstitial("ca-app-pub-1/2", {}, [&](auto loaded, auto) { ad = loaded; });
    n.Play(0.6);
    ASSERT_TRUE(ad);
    std::vector<std::string> reports;
    ad->OnAdFullScreenContentOpened.Add([&] { reports.push_back("opened"); });
    ad->OnAdImpressionRecorded.Add([&] { reports.push_back("impression"); });
    ad->OnAdPaid.Add([&](const AdValue& v) { reports.push_back("paid " + v.CurrencyCode); });
    ad->OnAdClicked.Add([&] { reports.push_back("clicked"); });
    ad->OnAdFullScreenContentClosed.Add([&] { reports.push_back("closed"); });
    ad->Show();
    // Show only queues its reports; the next frame delivers them. The click and the close below
    // both fall between two frames, and one step then has to report them in the order they
    // happened.
    EXPECT_TRUE(reports.empty());
    n.Play(kFrame);
    n.screen.Click();
    n.screen.Close();
    n.Play(kFrame);
    EXPECT_EQ(reports, (std::vector<std::string>{"opened", "impression", "paid USD", "clicked", "closed"}));
}

TEST(AdUnitNetwork, AnAdDestroyedWhileOnScreenStillReportsItsClose) {
    Network n;
    std::shared_ptr<InterstitialAd> ad;
    n.network.LoadInterstitial("ca-app-pub-1/2", {}, [&](auto loaded, auto) { ad = loaded; });
    n.Play(0.6);
    ASSERT_TRUE(ad);
    bool closed = false;
    ad->OnAdFullScreenContentClosed.Add([&] { closed = true; });
    ad->Show();
    ad->Destroy();
    // With the test's own reference gone as well, the listener can only be reached if the ad on
    // screen is kept alive by something else until it closes.
    ad.reset();
    n.screen.Close();
    n.Play(kFrame);
    EXPECT_TRUE(closed);
}

TEST(AdUnitNetwork, ABannerShowsOnceLoadedAndNotOnceHiddenOrDestroyed) {
    Network n;
    auto banner = n.network.CreateBannerView("ca-app-pub-1/3", AdSize::Banner(), AdPosition::Top);
    banner->LoadAd({});
    EXPECT_EQ(n.network.VisibleBanner(), nullptr);
    n.Play(0.6);
    EXPECT_EQ(n.network.VisibleBanner(), banner);
    banner->Hide();
    EXPECT_EQ(n.network.VisibleBanner(), nullptr);
    // The banner is shown again first, so that the last check is answered by Destroy and not by
    // the earlier Hide.
    banner->Show();
    banner->Destroy();
    EXPECT_EQ(n.network.VisibleBanner(), nullptr);
}

}  // namespace platform::ads
