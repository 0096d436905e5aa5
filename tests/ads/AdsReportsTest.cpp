// What the ad manager writes for each network report, word for word.
#include <algorithm>

#include "tests/ads/AdsTestSupport.h"

namespace schoolday::testing {

namespace {
// Counts lines equal to the whole text, so an extra word or a missing bracket makes the count 0.
int Occurrences(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Counts how often an action list is raised.
class Tally : public platform::ComponentOf<Tally> {
public:
    static constexpr std::string_view kTypeName = "Tally";
    int raised = 0;
};
}  // namespace

TEST(AdReports, ALoadedBannerIsWrittenTwiceAndRaisesOnAdLoadedEventOnce) {
    AdsWorld w;
    auto& tally = w.Rt().Scene().CreateObject("Tally").AddComponent<Tally>();
    auto& ads = w.Rt().Scene().CreateObject("AdsManager").AddComponent<AdsManager>();
    ads.AndroidAdIds = {"ca-app-pub-1/1", "ca-app-pub-1/2", "ca-app-pub-1/3"};
    // The listener is added before Play, because the banner loads during that second. One raise
    // against two equal lines shows that the doubled text comes from a single load and not from
    // two.
    ads.OnAdLoadedEvent.AddListener(tally, [](Tally& t) { ++t.raised; });
    w.Play(1.0);
    EXPECT_EQ(Occurrences(w.LogSince(0), "Banner ad loaded."), 2);
    EXPECT_EQ(tally.raised, 1);
}

TEST(AdReports, APaidReportNamesCurrencyAndValueAndEndsWithTheValue) {
    AdsWorld w;
    // Set before the manager starts, because the banner reports its payment during start-up
    // without being asked to show. That is also why the log is read from 0. The expected text ends
    // right after the value, with no closing bracket.
    w.Services().AdUnits().GetSettings().paid = {"USD", 1500};
    w.StartManager();
    EXPECT_EQ(Occurrences(w.LogSince(0), "Banner ad received a paid event. (currency: USD, value: 1500"), 2);
}

TEST(AdReports, AFailedFirstInterstitialLoadLogsOnlyItsErrorAndSendsEveryBreakToTheVideoNetwork) {
    AdsWorld w;
    // The ad-unit network never fills and the video network always does. The start-up second is
    // longer than the 0.5 second latency, so the failed load has been reported by the time the log
    // is read.
    AdsManager& ads = w.StartManager({0.0, 1.0, 0.5});
    const auto lines = w.LogSince(0);
    EXPECT_EQ(Occurrences(lines, "Interstitial ad failed to load with error: No fill."), 2);
    EXPECT_EQ(Occurrences(lines, "Interstitial ad failed to load."), 0);
    EXPECT_EQ(ads.interstitialAd, nullptr);
    for (int i = 0; i < 2; ++i) {
        ads.ShowAd();
        w.Services().Screen().Close();
        // Half a second outlasts the video network's latency of 0.2, so a video can be ready again
        // for the second break. The counts below show that neither break went to an interstitial.
        w.Play(0.5);
    }
    EXPECT_EQ(w.Shown("adunit", "interstitial"), 0);
    EXPECT_EQ(w.Shown("video", "video"), 2);
}

TEST(AdReports, ARewardOfTenIsWrittenAsTen) {
    AdsWorld w;
    AdsManager& ads = w.StartManager();
    // Taken after start-up, so the lines from loading the ads are left out of the count.
    const auto seq = w.Rt().Logger().LastSeq();
    ads.ShowRewardedAd();
    w.Play(0.1);
    // Finish ends the 2 second countdown at once, so the reward comes without playing it through.
    // The amount is set as 10.0 and has to be written without decimals.
    w.Services().Screen().Finish();
    w.Play(0.1);
    EXPECT_EQ(Occurrences(w.LogSince(seq), "Rewarded ad granted a reward: 10"), 2);
}

TEST(AdReports, AShownInterstitialWritesItsOpeningImpressionAndClose) {
    AdsWorld w;
    AdsManager& ads = w.StartManager();
    const auto seq = w.Rt().Logger().LastSeq();
    ads.ShowAd();
    w.Play(0.1);
    // The click has to come before the close, while the ad is still on screen. Both are reported
    // by the ticks that follow.
    w.Services().Screen().Click();
    w.Services().Screen().Close();
    w.Play(0.1);
    const auto lines = w.LogSince(seq);
    for (const char* text : {"Interstitial ad opening.", "Interstitial ad recorded an impression.",
                             "Interstitial ad recorded a click.", "Interstitial ad closed."})
        EXPECT_EQ(Occurrences(lines, text), 2) << text;
}

TEST(AdReports, VideoNetworkCallbacksWriteTheirTextsOnce) {
    using namespace platform::ads;
    struct Case {
        std::function<void(AdsManager&)> report;
        const char* text;
    };
    // The callbacks are called directly, since several of these failures would be hard to bring
    // about through the simulated network. The rows pin where the error's name, the placement and
    // the message go in each text.
    const Case cases[] = {
        {[](AdsManager& a) { a.OnInitializationComplete(); }, "Init Success"},
        {[](AdsManager& a) { a.OnInitializationFailed(VideoInitializationError::INVALID_ARGUMENT, "bad id"); },
         "Init Failed: [INVALID_ARGUMENT]: bad id"},
        {[](AdsManager& a) { a.OnVideoAdLoaded("video"); }, "Load Success: video"},
        {[](AdsManager& a) { a.OnVideoAdFailedToLoad("video", VideoLoadError::NO_FILL, "none"); },
         "Load Failed: [NO_FILL:video] none"},
        {[](AdsManager& a) { a.OnVideoAdShowFailure("video", VideoShowError::NOT_READY, "later"); },
         "OnVideoAdShowFailure: [NOT_READY]: later"},
        {[](AdsManager& a) { a.OnVideoAdShowStart("video"); }, "OnVideoAdShowStart: video"},
        {[](AdsManager& a) { a.OnVideoAdShowClick("video"); }, "OnVideoAdShowClick: video"},
        {[](AdsManager& a) { a.OnVideoAdShowComplete("rewardedVideo", VideoShowCompletionState::SKIPPED); },
         "OnVideoAdShowComplete: [SKIPPED]: rewardedVideo"},
    };
    AdsWorld w;
    AdsManager& ads = w.StartManager();
    for (const Case& c : cases) {
        const auto seq = w.Rt().Logger().LastSeq();
        c.report(ads);
        w.Play(0.05);
        // Compares the whole stretch of log since the call, so a doubled line or an extra one from
        // a side effect fails as well as a wrong text.
        EXPECT_EQ(w.LogSince(seq), std::vector<std::string>{c.text}) << c.text;
    }
}

TEST(AdReports, DebugTextsReachASubscriberAndTheLog) {
    AdsWorld w;
    AdsManager& ads = w.StartManager();
    auto& listener = w.Rt().Scene().CreateObject("Listener");
    std::vector<std::string> heard;
    // The list is static and outlives this world, while the callback holds a reference to a local.
    // The listener is therefore removed again before the test ends.
    AdsManager::OnDebugLog.AddListener(listener, [&heard](platform::GameObject&, const std::string& m) { heard.push_back(m); });
    ads.DebugLog("hello");
    AdsManager::OnDebugLog.RemoveListeners(listener);
    // No tick has run since DebugLog, so the subscriber has to be called within the call itself.
    EXPECT_EQ(heard, std::vector<std::string>{"hello"});
    EXPECT_TRUE(w.Rt().Logger().Contains("hello"));
}

}  // namespace schoolday::testing
