// AdsManager: the game's single entry point to advertising. It lives for the
// whole run (a second manager removes itself), starts both ad networks when
// it first runs, keeps one banner, one interstitial and one rewarded ad of
// the ad-unit network requested, and offers the game three shows:
//
//     AdsManager::Instance->ShowAd();          // interstitial at a break
//     AdsManager::Instance->ShowVideoAd();     // the video network's "video"
//     AdsManager::Instance->ShowRewardedAd();  // a rewarded video on request
//
// The network order is fixed: the ad-unit network first when it has an ad
// ready, the video network otherwise. OnRewardedAdShown is raised once for
// each rewarded video the player watched to the end, whichever network
// showed it; never for a skipped or failed one. A build without ad networks
// (AdServices::NetworksPresent) shows the game's own rewarded card instead,
// with the same countdown and the same announcement.
//
// It also holds the publisher's more-apps and privacy links (chosen by the
// package name), keeps the screen awake, and wraps the analytics service.
// Every network report is logged (PrintStatus for the ad-unit network,
// DebugLog for the video network); see AdsManagerReports.cpp.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsRecords.h"
#include "ads/DebugEvent.h"
#include "platform/ads/AdUnitAds.h"
#include "platform/ads/VideoAdListeners.h"
#include "platform/core/ActionList.h"
#include "platform/core/Component.h"

namespace platform {
class AdServices;
}

namespace schoolday {

class AdsManager : public platform::ComponentOf<AdsManager>,
                   public platform::ads::VideoAdsInitializationListener,
                   public platform::ads::VideoAdsLoadListener,
                   public platform::ads::VideoAdsShowListener {
public:
    static constexpr std::string_view kTypeName = "AdsManager";
    using AdPosition = platform::ads::AdPosition;
    using BannerPosition = platform::ads::VideoBannerPosition;

    // Authored configuration.
    std::string AppleStoreAppId;
    AdPosition GeneralAdmobBannerAdPostion = AdPosition::Top;
    AdIds AndroidAdIds;
    AdIds iOSAdIds;
    AdsDisplayProperties LevelOver;
    AdsDisplayProperties LevelPause;
    AdsDisplayProperties BackToMenu;
    AdsDisplayProperties OtherAreas;
    RewardedAds rewardedAds;
    bool EnableTestMode = false;

    // Read from the application when the manager is created.
    std::string ProductName;
    std::string PackageName;
    std::string ProductVersion;

    // Announces that the player has earned the reward of a rewarded video.
    static platform::ActionList OnRewardedAdShown;

    // The ad-unit ids in use (authored or test ids, trimmed).
    std::string AdmobBannerId;
    std::string AdmobInterstitialId;
    std::string AdmobRewardedId;

    std::array<std::string, 3> PrivacyLinks;
    std::array<std::string, 3> MoreAppsLinks;
    std::string MoreAppsLink;
    std::string PrivacyPolicyLink;

    static platform::Ref<AdsManager> Instance;

    std::string GAME_ID;
    static constexpr std::string_view BANNER_PLACEMENT = "banner";
    static constexpr std::string_view VIDEO_PLACEMENT = "video";
    static constexpr std::string_view REWARDED_VIDEO_PLACEMENT = "rewardedVideo";
    BannerPosition bannerPosition = BannerPosition::BOTTOM_CENTER;
    bool testMode = false;
    bool showBanner = false;

    // Carries every video-network diagnostic text.
    static DebugEvent OnDebugLog;

    std::shared_ptr<platform::ads::BannerView> bannerView;
    std::shared_ptr<platform::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::ads::RewardedAd> rewardedAd;

    platform::ActionList OnAdLoadedEvent;
    platform::ActionList OnAdFailedToLoadEvent;
    platform::ActionList OnAdOpeningEvent;
    platform::ActionList OnAdFailedToShowEvent;
    platform::ActionList OnUserEarnedRewardEvent;
    platform::ActionList OnAdClosedEvent;

    // The game's shows.
    void ShowAd();
    void ShowVideoAd();
    void ShowRewardedAd();
    // Whether ShowRewardedAd would put a rewarded video on screen now.
    bool RewardedVideoReady();
    // Asks the networks for a rewarded video, for a player who is waiting for one.
    void PrepareRewardedVideo();

    // For authored controls.
    void ShowAdmobBannerAd();
    void DestroyBannerAd();
    void DestoryAdmobBannerAd();
    void DestroyInterstitialAd();
    bool ShowAdmobInterstitialAd();
    bool ShowAdmobRewardedAd();
    void ToggleBanner();
    void LoadRewardedAd();
    void LoadVideoAd();
    void ShowVideoNetworkRewardedAd();
    void Initialize();
    void OpenMoreApps();
    std::string PrivacyPolicy() const { return PrivacyPolicyLink; }
    void ShowRateDialoug() {}
    void NoInternetConnection() {}
    void OnGameIDFieldChanged(std::string newInput) { GAME_ID = std::move(newInput); }
    void ToggleTestMode(bool isOn) { testMode = isOn; }
    void LogAnalyticsEvent(const std::string& logName);
    void LogAnalyticsEvent(const std::string& logName, const std::string& logDiscription, int number);

    // The report handlers and the two logging paths (AdsManagerReports.cpp).
    void PrintStatus(const std::string& message);
    void DebugLog(const std::string& msg);
    void HandleInitCompleteAction(const platform::ads::InitializationStatus& status);
    void HandleRewardBasedVideoRewarded(const platform::Object* sender, const platform::ads::Reward& reward);
    void OnInitializationComplete() override;
    void OnInitializationFailed(platform::ads::VideoInitializationError error, const std::string& message) override;
    void OnVideoAdLoaded(const std::string& placementId) override;
    void OnVideoAdFailedToLoad(const std::string& placementId, platform::ads::VideoLoadError error,
                               const std::string& message) override;
    void OnVideoAdShowFailure(const std::string& placementId, platform::ads::VideoShowError error,
                              const std::string& message) override;
    void OnVideoAdShowStart(const std::string& placementId) override;
    void OnVideoAdShowClick(const std::string& placementId) override;
    void OnVideoAdShowComplete(const std::string& placementId,
                               platform::ads::VideoShowCompletionState state) override;

    // The row of the publisher link table a package name selects, or -1.
    static int PublisherRow(const std::string& packageName);
    static std::string RemoveWhiteSpaces(const std::string& id);

    // How often the game asked for each show.
    int InterstitialRequests() const { return interstitialRequests_; }
    int VideoRequests() const { return videoRequests_; }
    int RewardedRequests() const { return rewardedRequests_; }

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Essentials();
    void AdInit();
    platform::ads::AdRequest CreateAdRequest() const;
    void RequestAdmobBanner();
    void RequestAdmobInterstitialAd();
    void RequestAdmobRewardedAd();
    void OnInterstitialLoaded(std::shared_ptr<platform::ads::InterstitialAd> ad,
                              std::optional<platform::ads::AdError> error);
    void OnRewardedLoaded(std::shared_ptr<platform::ads::RewardedAd> ad, std::optional<platform::ads::AdError> error);
    std::function<void(const platform::ads::Reward&)> RewardCallback();
    void ShowVideoPlacement();
    void ShowHouseRewardedVideo();
    platform::AdServices& Services();

    platform::Ref<platform::AdServices> services_;
    // Rewarded videos of the video network on screen or about to be, whose
    // end has not been reported yet.
    int videoRewardsOutstanding_ = 0;
    int interstitialRequests_ = 0;
    int videoRequests_ = 0;
    int rewardedRequests_ = 0;
};

}  // namespace schoolday
