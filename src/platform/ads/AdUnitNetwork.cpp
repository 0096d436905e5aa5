/*
 * Answers load requests and show calls for ad units by posting closures to a DeliveryQueue, which
 * Advance runs later. A load is decided at once by DecideLoad, but its ad object is made and
 * handed over when the latency has passed. Show calls on the ad objects come back here through
 * their network pointer, and full-screen ones then take the shared AdScreen. The network keeps
 * weak pointers to its ads and banners, so the callers own them.
 */
#include "platform/ads/AdUnitNetwork.h"

#include <algorithm>

namespace platform::ads {

namespace {
// The network's own error codes.
constexpr int kInternalError = 0;
constexpr int kInvalidRequest = 1;
constexpr int kNetworkError = 2;
constexpr int kNoFill = 3;

constexpr std::string_view kTestPublisher = "ca-app-pub-3940256099942544/";
}  // namespace

// The generator can read the seed here because settings_ is declared before random_.
AdUnitNetwork::AdUnitNetwork(AdScreen& screen) : screen_(screen), random_(settings_.seed) {}

AdUnitNetwork::~AdUnitNetwork() {
    // Ads may outlive the network in their owners' hands; they go quiet.
    for (auto& weak : fullScreenAds_)
        if (auto ad = weak.lock()) ad->network_ = nullptr;
    for (auto& weak : banners_)
        if (auto banner = weak.lock()) banner->network_ = nullptr;
}

// Reseeding restarts the draws, so the same settings and the same order of requests give the same
// fills. Requests already queued keep their decided outcome and latency.
void AdUnitNetwork::Configure(const Settings& settings) {
    settings_ = settings;
    random_.seed(settings_.seed);
}

bool AdUnitNetwork::IsTestAdUnit(std::string_view adUnitId) { return adUnitId.starts_with(kTestPublisher); }

void AdUnitNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    queue_.Post(settings_.fill.latencySeconds, [this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        if (onComplete) onComplete(InitializationStatus{});
    });
}

void AdUnitNetwork::RunOnMainThread(std::function<void()> action) { queue_.Post(0.0, std::move(action)); }

// The checks run in order of precedence: offline beats an empty id, and both beat the test units.
// Test units return before the draw, so loading them does not shift the random sequence of other
// units. The draw lies in [0, 1): a fillRate of 1.0 fills every time and 0.0 never does, while at
// 0.3 a draw of 0.25 fills and 0.7 gives kNoFill.
std::optional<AdError> AdUnitNetwork::DecideLoad(const std::string& adUnitId) {
    if (!Online()) return AdError{kNetworkError, "Network error: the device is offline."};
    if (adUnitId.empty()) return AdError{kInvalidRequest, "Invalid request: the ad unit id is empty."};
    if (IsTestAdUnit(adUnitId)) return std::nullopt;
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    if (draw < settings_.fill.fillRate) return std::nullopt;
    return AdError{kNoFill, settings_.fill.error};
}

// Expired entries are dropped on each call, so the list does not grow with every ad ever loaded.
void AdUnitNetwork::Track(const std::shared_ptr<FullScreenAd>& ad) {
    std::erase_if(fullScreenAds_, [](const std::weak_ptr<FullScreenAd>& weak) { return weak.expired(); });
    fullScreenAds_.push_back(ad);
}

// The outcome is fixed before the wait, so losing the connection during the latency does not fail
// the load. DecideLoad must also run before adUnitId is moved into the closure.
void AdUnitNetwork::LoadInterstitial(std::string adUnitId, const AdRequest&, InterstitialLoaded done) {
    std::optional<AdError> error = DecideLoad(adUnitId);
    queue_.Post(settings_.fill.latencySeconds, [this, adUnitId = std::move(adUnitId), error, done = std::move(done)] {
        if (error) {
            done(nullptr, error);
            return;
        }
        auto ad = std::make_shared<InterstitialAd>(*this, adUnitId);
        Track(ad);
        // The caller has to keep this pointer: Track holds a weak one, so an ad nobody stores dies
        // when the closure ends. done is called unchecked and must not be empty.
        done(ad, std::nullopt);
    });
}

void AdUnitNetwork::LoadRewarded(std::string adUnitId, const AdRequest&, RewardedLoaded done) {
    std::optional<AdError> error = DecideLoad(adUnitId);
    queue_.Post(settings_.fill.latencySeconds, [this, adUnitId = std::move(adUnitId), error, done = std::move(done)] {
        if (error) {
            done(nullptr, error);
            return;
        }
        auto ad = std::make_shared<RewardedAd>(*this, adUnitId);
        Track(ad);
        done(ad, std::nullopt);
    });
}

void InterstitialAd::Show() {
    // Once the network is gone the pointer is null, and Show does nothing and reports nothing.
    if (network_) network_->ShowFullScreen(shared_from_this(), "interstitial", nullptr);
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    if (network_) network_->ShowFullScreen(shared_from_this(), "rewarded", std::move(onUserEarnedReward));
}

// A refused show is reported through the failed event at the next Advance. shown_ is set after all
// three checks, so an ad refused because the screen was busy can be shown again later.
void AdUnitNetwork::ShowFullScreen(std::shared_ptr<FullScreenAd> ad, const std::string& format,
                                   std::function<void(const Reward&)> onReward) {
    auto fail = [this, ad](std::string message) {
        queue_.Post(0.0, [ad, error = AdError{kInternalError, std::move(message)}] {
            ad->OnAdFullScreenContentFailed.Raise(error);
        });
    };
    if (ad->destroyed_) return fail("The ad has been destroyed.");
    if (ad->shown_) return fail("The ad has already been shown.");
    if (screen_.Busy()) return fail("Another full-screen ad is already showing.");

    ad->shown_ = true;
    const bool rewarded = format == "rewarded";
    AdScreen::Viewer viewer;
    // The closures hold the ad, so its reports arrive even once its owner
    // has let go of it.
    viewer.clicked = [this, ad] { queue_.Post(0.0, [ad] { ad->OnAdClicked.Raise(); }); };
    // The reward is copied when the show starts, so later settings changes do not alter it.
    viewer.ranOut = [this, onReward, reward = settings_.reward] {
        if (onReward) queue_.Post(0.0, [onReward, reward] { onReward(reward); });
    };
    viewer.closed = [this, ad](bool) { queue_.Post(0.0, [ad] { ad->OnAdFullScreenContentClosed.Raise(); }); };
    // Interstitials pass a countdown of 0.0; rewarded ads pass rewardedSeconds, 5.0 by default.
    screen_.Present({"adunit", format, ad->AdUnitId(), rewarded, rewarded ? settings_.rewardedSeconds : 0.0},
                    std::move(viewer));

    // One closure keeps the order fixed: opened, then impression, then paid. Clicks and closes
    // posted after it run after it.
    queue_.Post(0.0, [ad, paid = settings_.paid] {
        ad->OnAdFullScreenContentOpened.Raise();
        ad->OnAdImpressionRecorded.Raise();
        ad->OnAdPaid.Raise(paid);
    });
}

std::shared_ptr<BannerView> AdUnitNetwork::CreateBannerView(std::string adUnitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<BannerView>(*this, std::move(adUnitId), size, position);
    banners_.push_back(banner);
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& weak) { return weak.expired(); });
    return banner;
}

void BannerView::LoadAd(const AdRequest&) {
    if (network_ && !destroyed_) network_->LoadBanner(shared_from_this());
}

// Showing a banner that has not loaded just clears the hidden flag; LoadBanner then records the
// impression when the ad arrives. The flag test keeps hiding and showing again from earning twice.
void BannerView::Show() {
    hidden_ = false;
    if (IsVisible() && !impressionRecorded_) network_->RecordBannerImpression(shared_from_this());
}

void AdUnitNetwork::LoadBanner(const std::shared_ptr<BannerView>& banner) {
    std::optional<AdError> error = DecideLoad(banner->AdUnitId());
    queue_.Post(settings_.fill.latencySeconds, [this, banner, error] {
        // A banner destroyed during the wait gets neither a loaded nor a failed report.
        if (banner->destroyed_) return;
        if (error) {
            banner->OnBannerAdLoadFailed.Raise(*error);
            return;
        }
        banner->loaded_ = true;
        banner->OnBannerAdLoaded.Raise();
        // Visibility is tested after the loaded event because a handler may have hidden or
        // destroyed the banner. A hidden one earns nothing until Show.
        if (banner->IsVisible()) RecordBannerImpression(banner);
    });
}

void AdUnitNetwork::RecordBannerImpression(const std::shared_ptr<BannerView>& banner) {
    banner->impressionRecorded_ = true;
    screen_.CountShown("adunit", "banner");
    queue_.Post(0.0, [banner, paid = settings_.paid] {
        banner->OnAdImpressionRecorded.Raise();
        banner->OnAdPaid.Raise(paid);
    });
}

std::shared_ptr<BannerView> AdUnitNetwork::VisibleBanner() const {
    // Banners are stored in creation order, so walking backwards finds the newest visible one
    // first.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (auto banner = it->lock(); banner && banner->IsVisible()) return banner;
    return nullptr;
}

void AdUnitNetwork::ClickBanner() {
    // The banner is picked at the tap and held by the closure, so its events still arrive if it is
    // hidden or released before the next Advance.
    auto banner = VisibleBanner();
    if (!banner) return;
    // The advertiser's page opens over the game and the player comes back.
    queue_.Post(0.0, [banner] {
        banner->OnAdClicked.Raise();
        banner->OnAdFullScreenContentOpened.Raise();
        banner->OnAdFullScreenContentClosed.Raise();
    });
}

void AdUnitNetwork::Advance(double seconds) { queue_.Advance(seconds); }

}  // namespace platform::ads
