// The ad objects of the simulated ad-unit network: a banner view, an
// interstitial and a rewarded ad. They come from AdUnitNetwork
// (CreateBannerView, LoadInterstitial, LoadRewarded) and report through
// their events, always from the frame loop, never inside the call that
// caused the report.
//
//     ad->OnAdFullScreenContentClosed.Add([] { ... });
//     if (ad->CanShowAd()) ad->Show();
//
// A full-screen ad shows once. Destroying it stops later shows, but a show
// already on screen plays on and still reports.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

class AdUnitNetwork;

class FullScreenAd {
public:
    FullScreenAd(AdUnitNetwork& network, std::string adUnitId) : network_(&network), adUnitId_(std::move(adUnitId)) {}
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;

    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<const AdError&> OnAdFullScreenContentFailed;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<const AdValue&> OnAdPaid;

    const std::string& AdUnitId() const { return adUnitId_; }
    bool CanShowAd() const { return network_ && !shown_ && !destroyed_; }
    void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }

protected:
    friend class AdUnitNetwork;
    AdUnitNetwork* network_;
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd, public std::enable_shared_from_this<InterstitialAd> {
public:
    using FullScreenAd::FullScreenAd;
    void Show();
};

class RewardedAd : public FullScreenAd, public std::enable_shared_from_this<RewardedAd> {
public:
    using FullScreenAd::FullScreenAd;
    // onUserEarnedReward runs once the countdown has run out, while the ad
    // is still on screen; never for a show closed before that.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(AdUnitNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
        : network_(&network), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}
    BannerView(const BannerView&) = delete;

    AdEvent<> OnBannerAdLoaded;
    AdEvent<const AdError&> OnBannerAdLoadFailed;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<const AdValue&> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide() { hidden_ = true; }
    void Destroy() { destroyed_ = true; }

    const std::string& AdUnitId() const { return adUnitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }
    bool IsLoaded() const { return loaded_; }
    bool IsDestroyed() const { return destroyed_; }
    // Loaded, not hidden and not destroyed: on screen.
    bool IsVisible() const { return network_ && loaded_ && !hidden_ && !destroyed_; }

private:
    friend class AdUnitNetwork;
    AdUnitNetwork* network_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    bool impressionRecorded_ = false;
};

}  // namespace platform::ads
