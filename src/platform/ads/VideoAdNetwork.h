// VideoAdNetwork: a simulated placement-based video ad network. The game
// initializes it with its game id, then loads and shows named placements,
// passing a listener for each call's reports. There is no real network: an
// initialization or a load is answered after a latency, and a load fills or
// fails by the fill settings in force when it was requested (test mode
// always fills; nothing works while the device is offline). A loaded
// placement shows once on the shared AdScreen; closing it before its
// countdown has run out reports it skipped, otherwise completed. Loads asked
// for before initialization has finished wait for it.
//
//     network.Initialize("1234567", false, ListenerRef<VideoAdsInitializationListener>(game));
//     network.Load("video", ListenerRef<VideoAdsLoadListener>(game));
//     network.Show("video", ListenerRef<VideoAdsShowListener>(game));
//     network.Advance(dt);   // once a frame (AdServices does it)
#pragma once

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/DeliveryQueue.h"
#include "platform/ads/ListenerRef.h"
#include "platform/ads/VideoAdListeners.h"

namespace platform::ads {

class VideoAdNetwork {
public:
    struct Placement {
        std::string id;
        bool rewarded = false;
        bool banner = false;
        // How long the video plays.
        double seconds = 3.0;
    };
    struct Settings {
        FillSettings fill;
        // The placements set up for the game id.
        std::vector<Placement> placements{{"banner", false, true, 0.0}, {"video", false, false, 3.0},
                                          {"rewardedVideo", true, false, 5.0}};
        unsigned seed = 2;
    };

    explicit VideoAdNetwork(AdScreen& screen);
    VideoAdNetwork(const VideoAdNetwork&) = delete;

    bool IsSupported() const { return true; }
    bool IsInitialized() const { return state_ == InitState::Ready; }
    void Initialize(std::string gameId, bool testMode, ListenerRef<VideoAdsInitializationListener> listener);
    void Load(std::string placementId, ListenerRef<VideoAdsLoadListener> listener);
    void Show(std::string placementId, ListenerRef<VideoAdsShowListener> listener);
    bool IsLoaded(const std::string& placementId) const { return loaded_.count(placementId) > 0; }

    void SetBannerPosition(VideoBannerPosition position) { bannerPosition_ = position; }
    VideoBannerPosition BannerPosition() const { return bannerPosition_; }
    void ShowBanner(const std::string& placementId);
    // Hiding keeps the banner for a later show unless it is destroyed.
    void HideBanner(bool destroy = false);
    bool BannerVisible() const { return bannerVisible_; }

    // The simulation's controls.
    Settings& GetSettings() { return settings_; }
    void Configure(const Settings& settings);
    void SetReachability(std::function<bool()> online) { online_ = std::move(online); }
    void Advance(double seconds) { queue_.Advance(seconds); }

private:
    enum class InitState { NotStarted, Initializing, Ready, Failed };
    struct LoadOutcome {
        bool filled = true;
        VideoLoadError error = VideoLoadError::NO_FILL;
        std::string message;
    };
    struct PendingLoad {
        std::string placementId;
        ListenerRef<VideoAdsLoadListener> listener;
        LoadOutcome outcome;
    };

    bool Online() const { return !online_ || online_(); }
    const Placement* FindPlacement(const std::string& placementId) const;
    bool DrawFill();
    LoadOutcome DecideLoad(const std::string& placementId);
    void FinishInitialization(bool succeeded);
    void Answer(PendingLoad load);

    AdScreen& screen_;
    Settings settings_;
    std::mt19937 random_;
    std::function<bool()> online_;
    DeliveryQueue queue_;
    InitState state_ = InitState::NotStarted;
    bool testMode_ = false;
    std::vector<PendingLoad> waitingForInitialization_;
    std::set<std::string> loaded_;
    VideoBannerPosition bannerPosition_ = VideoBannerPosition::BOTTOM_CENTER;
    bool bannerVisible_ = false;
};

}  // namespace platform::ads
