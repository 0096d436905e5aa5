// The ad manager's life and the game's shows: creation, the essentials,
// starting both networks, the fixed fallback order, and the operations left
// for authored controls.
#include "ads/AdsManager.h"

#include "ads/PublisherLinks.h"
#include "platform/Runtime.h"
#include "platform/ads/AdServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace schoolday {

using platform::ads::ListenerRef;
using platform::ads::VideoAdsInitializationListener;
using platform::ads::VideoAdsLoadListener;
using platform::ads::VideoAdsShowListener;

// Taken by a manager that finds it empty. OnStart compares it with `this` to tell the manager that
// stays from one that is being removed.
platform::Ref<AdsManager> AdsManager::Instance;
platform::ActionList AdsManager::OnRewardedAdShown;
DebugEvent AdsManager::OnDebugLog;

// Looks the services up in the world on first use and keeps the reference, so the manager must be
// part of a world before anything here calls it.
platform::AdServices& AdsManager::Services() {
    if (!services_) services_ = platform::AdServices::Of(GetWorld());
    return *services_;
}

void AdsManager::OnCreate() {
    if (Instance && Instance.Get() != this)
        GetWorld().Destroy(GetGameObject());
    else
        Instance = this;
    GetWorld().KeepAcrossReload(GetGameObject());
    Essentials();
}

// The text may stand anywhere in the package name, not just at its start, and the first row that
// matches wins, so the order of kRows matters when two rows could both match.
int AdsManager::PublisherRow(const std::string& packageName) {
    for (std::size_t row = 0; row < publisher::kRows.size(); ++row)
        if (packageName.find(publisher::kRows[row].packagePrefix) != std::string::npos) return static_cast<int>(row);
    return -1;
}

// Copies the whole link table, then picks the links of this package. MoreAppsLinks and
// PrivacyLinks have three places, so kRows must not grow beyond three rows without them.
void AdsManager::Essentials() {
    platform::AppInfo& app = platform::Runtime::Current().App();
    ProductName = app.ProductName();
    PackageName = app.PackageIdentifier();
    ProductVersion = app.Version();
    for (std::size_t row = 0; row < publisher::kRows.size(); ++row) {
        MoreAppsLinks[row] = publisher::kRows[row].moreApps;
        PrivacyLinks[row] = publisher::kRows[row].privacyPolicy;
    }
    // With no matching row, MoreAppsLink and PrivacyPolicyLink keep the values they had.
    if (const int row = PublisherRow(PackageName); row >= 0) {
        MoreAppsLink = MoreAppsLinks[row];
        PrivacyPolicyLink = PrivacyLinks[row];
    }
    app.SetSleepTimeout(platform::AppInfo::NeverSleep);
}

// Trims both ends and keeps blanks inside: for " ab c " the first kept index is 1 and the last is
// 4, so four characters remain, "ab c". An id of blanks alone must return early, since substr
// would throw on npos.
std::string AdsManager::RemoveWhiteSpaces(const std::string& id) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = id.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return id.substr(first, id.find_last_not_of(kBlanks) - first + 1);
}

// The first activation: choose the ids and start the networks. A manager
// that is about to remove itself starts nothing.
void AdsManager::OnStart() {
    if (Instance.Get() != this) return;
    platform::ads::AdUnitNetwork& adUnits = Services().AdUnits();
    // Set before Initialize, so that it already applies when the first report arrives.
    adUnits.SetDeliverEventsOnMainThread(true);
    // The callback holds a Ref and tests it, because the manager may be gone by the time the
    // network reports.
    adUnits.Initialize([self = platform::Ref<AdsManager>(this)](const platform::ads::InitializationStatus& status) {
        if (self) self->HandleInitCompleteAction(status);
    });
    AdmobBannerId = AndroidAdIds.AdmobBannerId;
    AdmobInterstitialId = AndroidAdIds.AdmobInterstitalId;
    AdmobRewardedId = AndroidAdIds.AdmobRewardedAdId;
    // Test ids replace all three authored ids, whatever those hold.
    if (EnableTestMode) {
        AdmobInterstitialId = platform::ads::AdUnitNetwork::kTestInterstitialId;
        AdmobBannerId = platform::ads::AdUnitNetwork::kTestBannerId;
        AdmobRewardedId = platform::ads::AdUnitNetwork::kTestRewardedId;
    }
    // Trimming comes after the choice of ids and before AdInit, which sends the first requests.
    AdmobBannerId = RemoveWhiteSpaces(AdmobBannerId);
    AdmobInterstitialId = RemoveWhiteSpaces(AdmobInterstitialId);
    AdmobRewardedId = RemoveWhiteSpaces(AdmobRewardedId);
    AdInit();
}

// Starts the video network and asks the ad-unit network for one ad of each format. It does not
// wait for HandleInitCompleteAction.
void AdsManager::AdInit() {
    Initialize();
    RequestAdmobBanner();
    RequestAdmobInterstitialAd();
    RequestAdmobRewardedAd();
}

void AdsManager::Initialize() {
    platform::ads::VideoAdNetwork& video = Services().Video();
    if (video.IsSupported()) DebugLog(platform::Runtime::Current().App().PlatformName() + " supported by Advertisement");
    // `testMode` belongs to the video network; EnableTestMode, which swaps the ad-unit ids in
    // OnStart, plays no part here. A GAME_ID or testMode changed later is passed on when
    // Initialize is called again.
    video.Initialize(GAME_ID, testMode, ListenerRef<VideoAdsInitializationListener>(*this));
    LoadRewardedAd();
    LoadVideoAd();
}

void AdsManager::LoadRewardedAd() {
    Services().Video().Load(std::string(REWARDED_VIDEO_PLACEMENT), ListenerRef<VideoAdsLoadListener>(*this));
}

void AdsManager::LoadVideoAd() {
    Services().Video().Load(std::string(VIDEO_PLACEMENT), ListenerRef<VideoAdsLoadListener>(*this));
}

// An interstitial at a break: the ad-unit network's when it has one ready,
// otherwise the video network's "video". The moment does not change it.
void AdsManager::ShowAd() {
    // Counts what the game asked for, before it is known whether an ad can be shown.
    ++interstitialRequests_;
    if (interstitialAd && interstitialAd->CanShowAd()) {
        interstitialAd->Show();
        // The ad just shown is spent, so its successor is requested at once to be ready for the
        // next break.
        RequestAdmobInterstitialAd();
        return;
    }
    ShowVideoPlacement();
}

void AdsManager::ShowVideoAd() {
    // Counted here and not in ShowVideoPlacement, so a ShowAd that falls back to the video network
    // adds to interstitialRequests_ alone.
    ++videoRequests_;
    ShowVideoPlacement();
}

void AdsManager::ShowVideoPlacement() {
    Services().Video().Show(std::string(VIDEO_PLACEMENT), ListenerRef<VideoAdsShowListener>(*this));
    LoadVideoAd();
}

// A rewarded video: the ad-unit network's once it has ever loaded one,
// otherwise the video network's "rewardedVideo". A build without networks
// shows its own card instead, so a video still earns its reward.
void AdsManager::ShowRewardedAd() {
    ++rewardedRequests_;
    // Tested before anything else, so a build without networks uses neither network here.
    if (!Services().NetworksPresent()) {
        ShowHouseRewardedVideo();
        return;
    }
    // Unlike ShowAd, this does not ask CanShowAd, and there is no fallback once rewardedAd is set.
    // RewardedVideoReady tells a caller beforehand whether a video would appear.
    if (rewardedAd) {
        rewardedAd->Show(RewardCallback());
        RequestAdmobRewardedAd();
        return;
    }
    ShowVideoNetworkRewardedAd();
}

// As long as the video network's rewarded video plays; watched to the end,
// it is announced like any network's reward.
void AdsManager::ShowHouseRewardedVideo() {
    platform::AdServices& services = Services();
    // Five seconds applies when no placement has the rewarded id. If several have it, the last one
    // decides, as the loop runs to the end.
    double seconds = 5.0;
    for (const auto& placement : services.Video().GetSettings().placements)
        if (placement.id == REWARDED_VIDEO_PLACEMENT) seconds = placement.seconds;
    services.House().Show(seconds, [self = platform::Ref<AdsManager>(this)](bool watchedToEnd) {
        if (!self) return;
        self->DebugLog(std::string("House video ") + (watchedToEnd ? "watched" : "skipped"));
        // A skipped card ends with the log line; only one watched to the end reaches the reward
        // handler.
        if (watchedToEnd)
            self->HandleRewardBasedVideoRewarded(self.Get(), platform::ads::Reward{"house", 1.0});
    });
}

// Follows the same order of choice as ShowRewardedAd, after ruling out a busy screen. A change to
// the order in one must be made in the other, or the answer no longer fits what the show does.
bool AdsManager::RewardedVideoReady() {
    platform::AdServices& services = Services();
    if (services.Screen().Busy()) return false;
    if (!services.NetworksPresent()) return true;
    // Once the ad-unit network has loaded an ad, ShowRewardedAd goes to it
    // even when it is spent; only a fresh one will show.
    if (rewardedAd) return rewardedAd->CanShowAd();
    return services.Video().IsLoaded(std::string(REWARDED_VIDEO_PLACEMENT));
}

// Asks both networks, because the video network serves until the ad-unit network has loaded its
// first ad. The house card needs no loading.
void AdsManager::PrepareRewardedVideo() {
    if (!Services().NetworksPresent()) return;
    RequestAdmobRewardedAd();
    LoadRewardedAd();
}

void AdsManager::ShowVideoNetworkRewardedAd() {
    // Raised before Show, so that a report arriving during that call finds this video already
    // counted.
    ++videoRewardsOutstanding_;
    Services().Video().Show(std::string(REWARDED_VIDEO_PLACEMENT), ListenerRef<VideoAdsShowListener>(*this));
    LoadRewardedAd();
}

// Shows the banner at hand, if there is one, and requests another either way; with none yet, the
// call only sends the request.
void AdsManager::ShowAdmobBannerAd() {
    if (bannerView) bannerView->Show();
    RequestAdmobBanner();
}

void AdsManager::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

void AdsManager::DestoryAdmobBannerAd() {
    if (!bannerView) return;
    bannerView->Hide();
    bannerView->Destroy();
}

// The pointer stays set after Destroy, so a set interstitialAd alone does not mean an ad can be
// shown; ShowAd asks CanShowAd as well.
void AdsManager::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

// Stays with the ad-unit network: unlike ShowAd it neither falls back to a video nor raises
// interstitialRequests_, and an ad that is not ready gives just a status line.
bool AdsManager::ShowAdmobInterstitialAd() {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        interstitialAd->Show();
        RequestAdmobInterstitialAd();
    } else {
        PrintStatus("Interstitial ad is not ready yet.");
    }
    return false;
}

// Goes to the ad-unit network alone, without the house card, the video network or the request
// count of ShowRewardedAd.
bool AdsManager::ShowAdmobRewardedAd() {
    if (rewardedAd) {
        rewardedAd->Show(RewardCallback());
        RequestAdmobRewardedAd();
    } else {
        PrintStatus("Rewarded ad is not ready yet.");
    }
    return false;
}

// showBanner records what was last asked for, not what the network reports, and flips on every
// call. The position is handed over before each show, so a changed bannerPosition takes effect the
// next time the banner is turned on.
void AdsManager::ToggleBanner() {
    platform::ads::VideoAdNetwork& video = Services().Video();
    if (showBanner) {
        video.HideBanner(false);
    } else {
        video.SetBannerPosition(bannerPosition);
        video.ShowBanner(std::string(BANNER_PLACEMENT));
    }
    showBanner = !showBanner;
}

void AdsManager::OpenMoreApps() { platform::Runtime::Current().App().OpenUrl(MoreAppsLink); }

namespace {
// Any kind of connection counts as online. Events logged while there is none are dropped, not kept
// for later.
bool DeviceOnline() {
    return platform::Runtime::Current().App().NetworkReachability() != platform::AppInfo::Reachability::None;
}
}  // namespace

void AdsManager::LogAnalyticsEvent(const std::string& logName) {
    if (DeviceOnline()) Services().Analytics().LogEvent(logName);
}

void AdsManager::LogAnalyticsEvent(const std::string& logName, const std::string& logDiscription, int number) {
    if (DeviceOnline()) Services().Analytics().LogEvent(logName, logDiscription, number);
}

// The strings repeat the member names exactly, odd spellings included; code that looks a field up
// by name depends on them.
void AdsManager::Reflect(platform::FieldVisitor& v) {
    Field(v, "AppleStoreAppId", AppleStoreAppId);
    Field(v, "GeneralAdmobBannerAdPostion", GeneralAdmobBannerAdPostion);
    Field(v, "AndroidAdIds", AndroidAdIds);
    Field(v, "iOSAdIds", iOSAdIds);
    Field(v, "LevelOver", LevelOver);
    Field(v, "LevelPause", LevelPause);
    Field(v, "BackToMenu", BackToMenu);
    Field(v, "OtherAreas", OtherAreas);
    Field(v, "rewardedAds", rewardedAds);
    Field(v, "EnableTestMode", EnableTestMode);
    Field(v, "ProductName", ProductName);
    Field(v, "PackageName", PackageName);
    Field(v, "ProductVersion", ProductVersion);
    Field(v, "AdmobBannerId", AdmobBannerId);
    Field(v, "AdmobInterstitialId", AdmobInterstitialId);
    Field(v, "AdmobRewardedId", AdmobRewardedId);
    Field(v, "PrivacyLinks", PrivacyLinks);
    Field(v, "MoreAppsLinks", MoreAppsLinks);
    Field(v, "MoreAppsLink", MoreAppsLink);
    Field(v, "PrivacyPolicyLink", PrivacyPolicyLink);
    Field(v, "GAME_ID", GAME_ID);
    Field(v, "bannerPosition", bannerPosition);
    Field(v, "testMode", testMode);
    Field(v, "showBanner", showBanner);
    // The three ads are visible only as the id of their ad unit, with an empty text when there is
    // no ad, and cannot be set through the visitor.
    v.VisitReadOnly("bannerView", bannerView ? bannerView->AdUnitId() : "");
    v.VisitReadOnly("interstitialAd", interstitialAd ? interstitialAd->AdUnitId() : "");
    v.VisitReadOnly("rewardedAd", rewardedAd ? rewardedAd->AdUnitId() : "");
    Field(v, "OnAdLoadedEvent", OnAdLoadedEvent);
    Field(v, "OnAdFailedToLoadEvent", OnAdFailedToLoadEvent);
    Field(v, "OnAdOpeningEvent", OnAdOpeningEvent);
    Field(v, "OnAdFailedToShowEvent", OnAdFailedToShowEvent);
    Field(v, "OnUserEarnedRewardEvent", OnUserEarnedRewardEvent);
    Field(v, "OnAdClosedEvent", OnAdClosedEvent);
}

}  // namespace schoolday
