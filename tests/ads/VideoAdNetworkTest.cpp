// The simulated placement-based video network on its own.
#include <gtest/gtest.h>

#include "platform/ads/VideoAdNetwork.h"
#include "platform/core/Object.h"

namespace platform::ads {

namespace {
// Drives the placement-based video network frame by frame, without the game around it, and
// compares the reports it sends. Recorder turns each callback into a line of text, and Network
// joins an ad screen, the video network and a recorder. Start asks for initialization and a load,
// then plays long enough for both to be answered. Show and the screen's Finish or Close follow,
// with a frame played after each so that the reports arrive.
constexpr double kFrame = 1.0 / 60.0;

// One object takes all the listener roles, so reports about initialization, loading and showing
// land in a single list in order of arrival. The tests compare that whole list, which also catches
// extra, missing or swapped reports.
class Recorder : public Object,
                 public VideoAdsInitializationListener,
                 public VideoAdsLoadListener,
                 public VideoAdsShowListener {
public:
    std::vector<std::string> reports;
    void OnInitializationComplete() override { reports.push_back("init"); }
    void OnInitializationFailed(VideoInitializationError e, const std::string&) override {
        reports.push_back("init failed " + std::string(EnumName(e)));
    }
    void OnVideoAdLoaded(const std::string& p) override { reports.push_back("loaded " + p); }
    void OnVideoAdFailedToLoad(const std::string& p, VideoLoadError e, const std::string&) override {
        reports.push_back("load failed " + p + " " + std::string(EnumName(e)));
    }
    void OnVideoAdShowFailure(const std::string& p, VideoShowError e, const std::string&) override {
        reports.push_back("show failed " + p + " " + std::string(EnumName(e)));
    }
    void OnVideoAdShowStart(const std::string& p) override { reports.push_back("start " + p); }
    void OnVideoAdShowClick(const std::string& p) override { reports.push_back("click " + p); }
    void OnVideoAdShowComplete(const std::string& p, VideoShowCompletionState s) override {
        reports.push_back("complete " + p + " " + std::string(EnumName(s)));
    }
};

struct Network {
    AdScreen screen;
    VideoAdNetwork network{screen};
    Recorder recorder;

    // A fill rate of 1.0 lets loads succeed; 0.0 gives a network whose loads find no ad.
    explicit Network(double fillRate = 1.0) { network.GetSettings().fill = {fillRate, "No fill.", 0.5}; }
    void Play(double seconds) {
        // Time moves in whole frames until it reaches the given seconds, so Play(kFrame) is
        // exactly one step: t is 0, then kFrame, which is no longer less.
        for (double t = 0; t < seconds; t += kFrame) {
            screen.Advance(kFrame);
            network.Advance(kFrame);
        }
    }
    void Start(const std::string& gameId = "1234567") {
        network.Initialize(gameId, false, ListenerRef<VideoAdsInitializationListener>(recorder));
        // The load is asked for with no time played in between, so it always meets a network that
        // is still initializing.
        network.Load("rewardedVideo", ListenerRef<VideoAdsLoadListener>(recorder));
        Play(1.2);
    }
};
}  // namespace

TEST(VideoAdNetwork, LoadsAskedForDuringInitializationWaitForIt) {
    Network n;
    n.Start();
    EXPECT_EQ(n.recorder.reports, (std::vector<std::string>{"init", "loaded rewardedVideo"}));
}

TEST(VideoAdNetwork, AFailedInitializationFailsTheWaitingLoads) {
    Network n;
    n.Start("");
    // The waiting load gets an answer of its own after the initialization failure, so whoever
    // asked for it is not left waiting.
    EXPECT_EQ(n.recorder.reports,
              (std::vector<std::string>{"init failed INVALID_ARGUMENT", "load failed rewardedVideo INITIALIZE_FAILED"}));
}

TEST(VideoAdNetwork, ShowingAPlacementThatIsNotLoadedReportsNotReady) {
    Network n(0.0);
    n.Start();
    // Drops the reports of the start, including the failed load, so that only the answer to Show
    // is compared.
    n.recorder.reports.clear();
    n.network.Show("rewardedVideo", ListenerRef<VideoAdsShowListener>(n.recorder));
    n.Play(kFrame);
    EXPECT_EQ(n.recorder.reports, (std::vector<std::string>{"show failed rewardedVideo NOT_READY"}));
    // A refused show must not take the screen, or later ads would find it busy.
    EXPECT_FALSE(n.screen.Busy());
}

TEST(VideoAdNetwork, ReportsCompletedForAVideoWatchedToTheEndAndSkippedOtherwise) {
    struct Case {
        bool finish;
        const char* report;
    };
    for (const Case& c : {Case{true, "complete rewardedVideo COMPLETED"}, Case{false, "complete rewardedVideo SKIPPED"}}) {
        Network n;
        n.Start();
        n.recorder.reports.clear();
        n.network.Show("rewardedVideo", ListenerRef<VideoAdsShowListener>(n.recorder));
        // This frame lets the start report go out before the video is ended.
        n.Play(kFrame);
        if (c.finish)
            n.screen.Finish();
        else
            n.screen.Close();
        n.Play(kFrame);
        EXPECT_EQ(n.recorder.reports, (std::vector<std::string>{"start rewardedVideo", c.report}));
        // A show uses up the loaded video whether it was watched or skipped, so another load is
        // needed before the placement can show again.
        EXPECT_FALSE(n.network.IsLoaded("rewardedVideo"));
    }
}

TEST(VideoAdNetwork, DropsReportsForAListenerThatIsGone) {
    AdScreen screen;
    VideoAdNetwork network(screen);
    auto recorder = std::make_unique<Recorder>();
    network.Initialize("1234567", false, ListenerRef<VideoAdsInitializationListener>(*recorder));
    // The listener is destroyed while initialization is still under way. The network must finish
    // without calling into the dead object, which the second of frames below gives it time to do.
    recorder.reset();
    for (int i = 0; i < 60; ++i) network.Advance(kFrame);
    EXPECT_TRUE(network.IsInitialized());
}

}  // namespace platform::ads
