// The ad manager: links, ids, the fixed fallback order, and the reward
// announcement whichever network showed the video.
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/appinfo/DesktopAppInfo.h"
#include "tests/ads/AdsTestSupport.h"

namespace schoolday::testing {

namespace {
// Compares whole lines, so a longer line that merely contains the text does not count.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}
}  // namespace

TEST(PublisherLinks, PickTheRowByPackageNameFirstMatchWinning) {
    struct Case {
        const char* package;
        int row;
    };
    // A row of -1 means no match. The fourth name contains the marks of rows 0 and 1, and row 0
    // wins although its mark comes later in the name: the order of the rows decides, not the
    // position. The last name shows that a mark has to end where its part of the name ends.
    const Case cases[] = {
        {"com.pelbry.quiz", 0},           {"com.tusket.runner", 1}, {"com.vorn.schoolday", 2},
        {"com.tusket.com.pelbry.mix", 0}, {"org.example.game", -1}, {"com.vornx.other", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(AdsManager::PublisherRow(c.package), c.row) << c.package;
}

TEST(PublisherLinks, AnUnknownPackageLeavesBothLinksEmptyAndOpensNothing) {
    platform::Log appLog;
    appLog.SetEchoToStderr(false);
    platform::RuntimeOptions options;
    options.echoLogToStderr = false;
    auto app = std::make_unique<platform::DesktopAppInfo>("Other", "org.example.game", "1.0", appLog);
    // Keeps the test from opening a real browser should a link be launched after all.
    app->SetLaunchUrls(false);
    // Taken before the move: the runtime then owns the object, but its address stays the same, so
    // the opened links can still be read through this reference.
    platform::DesktopAppInfo& appInfo = *app;
    options.app = std::move(app);
    platform::Runtime runtime(std::move(options));
    auto& ads = runtime.Scene().CreateObject("AdsManager").AddComponent<AdsManager>();
    EXPECT_EQ(ads.MoreAppsLink, "");
    EXPECT_EQ(ads.PrivacyPolicy(), "");
    ads.OpenMoreApps();
    EXPECT_TRUE(appInfo.OpenedUrls().empty());
}

TEST(AdsManager, ReadsTheApplicationAndKeepsTheScreenAwake) {
    AdsWorld w;
    // A finite timeout is set first, so the NeverSleep found below has to come from the manager.
    w.Rt().App().SetSleepTimeout(30);
    AdsManager& ads = w.StartManager();
    EXPECT_EQ(ads.PackageName, "com.vorn.schoolday");
    EXPECT_EQ(ads.MoreAppsLink, ads.MoreAppsLinks[2]);
    EXPECT_EQ(w.Rt().App().SleepTimeout(), platform::AppInfo::NeverSleep);
}

TEST(AdsManager, TrimsTheIdsBeforeUse) {
    AdsWorld w;
    auto& trimmed = w.Rt().Scene().CreateObject("AdsManager").AddComponent<AdsManager>();
    // The ids are set after the component is added but before the first tick, and Play then lets
    // the manager read them. Their order is banner, interstitial, rewarded, and the padding covers
    // spaces, a tab and a line break at either end.
    trimmed.AndroidAdIds = {"  ca-app-pub-1/1\t", "\nca-app-pub-1/2 ", " ca-app-pub-1/3"};
    w.Play(0.1);
    EXPECT_EQ(trimmed.AdmobBannerId, "ca-app-pub-1/1");
    EXPECT_EQ(trimmed.AdmobInterstitialId, "ca-app-pub-1/2");
    EXPECT_EQ(trimmed.AdmobRewardedId, "ca-app-pub-1/3");
}

// The authored ids are filled in on purpose: test mode has to win over them, not just stand in for
// empty ones.
TEST(AdsManager, TestModeReplacesTheAuthoredIds) {
    AdsWorld w;
    auto& ads = w.Rt().Scene().CreateObject("AdsManager").AddComponent<AdsManager>();
    ads.AndroidAdIds = {"mine-1", "mine-2", "mine-3"};
    ads.EnableTestMode = true;
    w.Play(0.1);
    EXPECT_EQ(ads.AdmobInterstitialId, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(ads.AdmobBannerId, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(ads.AdmobRewardedId, "ca-app-pub-3940256099942544/5224354917");
}

TEST(AdsManager, ShowAdFallsBackToTheVideoPlacementWhenNoInterstitialIsReady) {
    struct Case {
        const char* interstitial;
        Fill fill;
        const char* network;
        const char* format;
    };
    // StartManager plays one second, so a latency of 0.5 has an interstitial ready while a latency
    // of 30 leaves it loading. The video placement fills in all three rows, so the interstitial's
    // state alone decides which network shows.
    const Case cases[] = {
        {"present", {1.0, 1.0, 0.5}, "adunit", "interstitial"},
        {"still loading", {1.0, 1.0, 30.0}, "video", "video"},
        {"failed to load", {0.0, 1.0, 0.5}, "video", "video"},
    };
    for (const Case& c : cases) {
        AdsWorld fresh;
        AdsManager& ads = fresh.StartManager(c.fill);
        ads.ShowAd();
        EXPECT_EQ(fresh.Shown(c.network, c.format), 1) << "interstitial " << c.interstitial;
        EXPECT_EQ(fresh.Services().Screen().Current()->network, c.network) << "interstitial " << c.interstitial;
    }
}

TEST(AdsManager, ShowRewardedAdFallsBackOnlyWhileNoRewardedAdHasEverLoaded) {
    struct Case {
        double adUnitFill;
        const char* network;
    };
    // An ad-unit fill of 0 means that no rewarded ad ever arrived, which is the one case here that
    // goes to the video network.
    for (const Case& c : {Case{1.0, "adunit"}, Case{0.0, "video"}}) {
        AdsWorld fresh;
        AdsManager& ads = fresh.StartManager({c.adUnitFill, 1.0, 0.5});
        ads.ShowRewardedAd();
        ASSERT_NE(fresh.Services().Screen().Current(), nullptr) << c.network;
        EXPECT_EQ(fresh.Services().Screen().Current()->network, c.network);
    }
}

TEST(AdsManager, ASecondRewardedShowBeforeTheReplacementLoadsAsksForTheSameAdAgain) {
    AdsWorld w;
    AdsManager& ads = w.StartManager();
    // Raised after the first ad has loaded, so that ad can be shown but its replacement cannot
    // arrive within the test. The manager still holds the used ad, and the second show goes to it
    // instead of falling back to the video network.
    w.Services().AdUnits().GetSettings().fill.latencySeconds = 30.0;
    ads.ShowRewardedAd();
    w.Services().Screen().Close();
    w.Play(0.1);
    // Remembers the end of the log, so that only lines written by the second show are searched.
    const auto seq = w.Rt().Logger().LastSeq();
    ads.ShowRewardedAd();
    w.Play(0.1);
    EXPECT_TRUE(Has(w.LogSince(seq), "Rewarded ad failed to show with error: The ad has already been shown."));
    EXPECT_EQ(w.Services().Screen().Current(), nullptr);
}

TEST(AdsManager, AnnouncesARewardOnceForEachRewardedVideoWatchedToTheEnd) {
    struct Case {
        const char* what;
        double adUnitFill;
        bool rewardedShow;
        bool watched;
        int rewards;
    };
    // An ad-unit fill of 0 sends the rewarded show to the video network, so both networks are
    // tried watched and skipped. The last row watches an ordinary video to the end and still
    // expects no reward: the kind of show matters, not just the watching.
    const Case cases[] = {
        {"ad-unit video watched", 1.0, true, true, 1},   {"ad-unit video skipped", 1.0, true, false, 0},
        {"video network watched", 0.0, true, true, 1},   {"video network skipped", 0.0, true, false, 0},
        {"interstitial video watched", 0.0, false, true, 0},
    };
    for (const Case& c : cases) {
        AdsWorld fresh;
        // The counter is in the scene before the manager starts, so no announcement can be missed.
        RewardCounter& counter = fresh.Counter();
        AdsManager& ads = fresh.StartManager({c.adUnitFill, 1.0, 0.5});
        if (c.rewardedShow)
            ads.ShowRewardedAd();
        else
            ads.ShowVideoAd();
        ASSERT_TRUE(fresh.Services().Screen().Busy()) << c.what;
        // Half a second is well short of the 2 second rewarded countdown, so Close counts as
        // skipping; Finish counts as watching to the end however little time has passed.
        fresh.Play(0.5);
        if (c.watched)
            fresh.Services().Screen().Finish();
        else
            fresh.Services().Screen().Close();
        fresh.Play(1.0);
        EXPECT_EQ(counter.rewards, c.rewards) << c.what;
    }
}

TEST(AdsManager, AFailedRewardedShowAnnouncesNothing) {
    AdsWorld w;
    RewardCounter& counter = w.Counter();
    // Neither network fills, so the fallback has nothing to show either.
    AdsManager& ads = w.StartManager({0.0, 0.0, 0.5});
    ads.ShowRewardedAd();
    w.Play(1.0);
    EXPECT_FALSE(w.Services().Screen().Busy());
    EXPECT_EQ(counter.rewards, 0);
}

TEST(AdsManager, ASecondManagerRemovesItselfAndTheFirstStays) {
    AdsWorld w;
    AdsManager& first = w.StartManager();
    w.Rt().Scene().CreateObject("AnotherAdsManager").AddComponent<AdsManager>();
    // The second manager may need a tick to be taken out of the scene, so the lookup by name comes
    // after it.
    w.Play(0.1);
    EXPECT_EQ(AdsManager::Instance.Get(), &first);
    EXPECT_EQ(w.Rt().Scene().Find("AnotherAdsManager"), nullptr);
}

TEST(AdsManager, AnalyticsEventsAreNotSentWithoutANetwork) {
    AdsWorld w;
    // The process id keeps test runs at the same time from sharing a file. It is removed first
    // because a leftover would break the check that the offline event wrote nothing.
    const auto file = std::filesystem::temp_directory_path() / ("schoolday-ads-analytics-" + std::to_string(getpid()));
    std::filesystem::remove(file);
    w.Services().Analytics().SetEventFile(file);
    AdsManager& ads = w.StartManager();
    dynamic_cast<platform::DesktopAppInfo&>(w.Rt().App()).SetReachability(platform::AppInfo::Reachability::None);
    ads.LogAnalyticsEvent("offline_event");
    EXPECT_FALSE(std::filesystem::exists(file));
    // A carrier connection counts as online just as well, so this event is written.
    dynamic_cast<platform::DesktopAppInfo&>(w.Rt().App()).SetReachability(platform::AppInfo::Reachability::ViaCarrier);
    ads.LogAnalyticsEvent("day_done", "day", 4);
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

}  // namespace schoolday::testing
