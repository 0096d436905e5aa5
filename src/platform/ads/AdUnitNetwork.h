// AdUnitNetwork: a simulated ad network addressed by ad-unit ids, with
// banners, interstitials and rewarded ads. There is no real network here:
// a load is answered after a latency and fills or fails by the fill settings
// in force when it was requested (the public test ad units always fill, and
// nothing fills while the device is offline). Shows appear on the shared
// AdScreen. Every report arrives from Advance, that is from the frame loop.
//
//     network.Initialize([](const InitializationStatus&) { ... });
//     network.LoadInterstitial(id, AdRequest{}, [](std::shared_ptr<InterstitialAd> ad,
//                                                  std::optional<AdError> error) { ... });
//     network.Advance(dt);   // once a frame (AdServices does it)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdUnitAds.h"
#include "platform/ads/DeliveryQueue.h"

namespace platform::ads {

class AdUnitNetwork {
public:
    static constexpr std::string_view kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr std::string_view kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr std::string_view kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";

    struct Settings {
        FillSettings fill;
        // How long a rewarded ad plays before its reward is earned.
        double rewardedSeconds = 5.0;
        Reward reward{"coins", 10.0};
        AdValue paid{"USD", 1500};
        unsigned seed = 1;
    };

    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    explicit AdUnitNetwork(AdScreen& screen);
    ~AdUnitNetwork();
    AdUnitNetwork(const AdUnitNetwork&) = delete;

    // Reports come from the frame loop whatever this says; kept so that the
    // game can state what it relies on.
    void SetDeliverEventsOnMainThread(bool on) { deliverOnMainThread_ = on; }
    bool DeliversEventsOnMainThread() const { return deliverOnMainThread_; }
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool IsInitialized() const { return initialized_; }
    // Runs the action at the next Advance.
    void RunOnMainThread(std::function<void()> action);

    std::shared_ptr<BannerView> CreateBannerView(std::string adUnitId, AdSize size, AdPosition position);
    void LoadInterstitial(std::string adUnitId, const AdRequest& request, InterstitialLoaded done);
    void LoadRewarded(std::string adUnitId, const AdRequest& request, RewardedLoaded done);

    // The simulation's controls.
    Settings& GetSettings() { return settings_; }
    void Configure(const Settings& settings);
    void SetReachability(std::function<bool()> online) { online_ = std::move(online); }
    // The newest banner view that is on screen, or null.
    std::shared_ptr<BannerView> VisibleBanner() const;
    // The player taps the banner on screen.
    void ClickBanner();
    void Advance(double seconds);
    static bool IsTestAdUnit(std::string_view adUnitId);

private:
    friend class InterstitialAd;
    friend class RewardedAd;
    friend class BannerView;

    bool Online() const { return !online_ || online_(); }
    std::optional<AdError> DecideLoad(const std::string& adUnitId);
    void Track(const std::shared_ptr<FullScreenAd>& ad);
    void ShowFullScreen(std::shared_ptr<FullScreenAd> ad, const std::string& format,
                        std::function<void(const Reward&)> onReward);
    void LoadBanner(const std::shared_ptr<BannerView>& banner);
    void RecordBannerImpression(const std::shared_ptr<BannerView>& banner);

    AdScreen& screen_;
    Settings settings_;
    std::mt19937 random_;
    std::function<bool()> online_;
    DeliveryQueue queue_;
    std::vector<std::weak_ptr<FullScreenAd>> fullScreenAds_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    bool deliverOnMainThread_ = false;
    bool initialized_ = false;
};

}  // namespace platform::ads
