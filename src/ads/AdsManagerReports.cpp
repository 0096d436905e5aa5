// The two logging paths of the ad manager and the handlers of the reports
// that are not tied to one ad: the ad-unit network's initialization, the
// reward announcement, and the video network's listener callbacks.
#include "ads/AdsManager.h"
#include "platform/ads/AdServices.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace schoolday {

using platform::ads::EnumName;

// Written now and once more at the network's next update.
void AdsManager::PrintStatus(const std::string& message) {
    platform::Log& log = GetWorld().GetLog();
    log.Info(message);
    Services().AdUnits().RunOnMainThread([&log, message] { log.Info(message); });
}

void AdsManager::DebugLog(const std::string& msg) {
    if (OnDebugLog.HasSubscribers()) OnDebugLog.Invoke(msg);
    GetWorld().GetLog().Info(msg);
}

void AdsManager::HandleInitCompleteAction(const platform::ads::InitializationStatus&) {
    PrintStatus("Initialization complete.");
}

void AdsManager::HandleRewardBasedVideoRewarded(const platform::Object*, const platform::ads::Reward&) {
    if (OnRewardedAdShown.ListenerCount() > 0) OnRewardedAdShown.Invoke();
}

void AdsManager::OnInitializationComplete() { DebugLog("Init Success"); }

void AdsManager::OnInitializationFailed(platform::ads::VideoInitializationError error, const std::string& message) {
    DebugLog("Init Failed: [" + std::string(EnumName(error)) + "]: " + message);
}

void AdsManager::OnVideoAdLoaded(const std::string& placementId) { DebugLog("Load Success: " + placementId); }

void AdsManager::OnVideoAdFailedToLoad(const std::string& placementId, platform::ads::VideoLoadError error,
                                       const std::string& message) {
    DebugLog("Load Failed: [" + std::string(EnumName(error)) + ":" + placementId + "] " + message);
}

void AdsManager::OnVideoAdShowFailure(const std::string& placementId, platform::ads::VideoShowError error,
                                      const std::string& message) {
    DebugLog("OnVideoAdShowFailure: [" + std::string(EnumName(error)) + "]: " + message);
    if (placementId == REWARDED_VIDEO_PLACEMENT && videoRewardsOutstanding_ > 0) --videoRewardsOutstanding_;
}

void AdsManager::OnVideoAdShowStart(const std::string& placementId) { DebugLog("OnVideoAdShowStart: " + placementId); }

void AdsManager::OnVideoAdShowClick(const std::string& placementId) { DebugLog("OnVideoAdShowClick: " + placementId); }

// A rewarded video watched to the end earns its reward; a skipped one and
// the interstitial "video" earn nothing.
void AdsManager::OnVideoAdShowComplete(const std::string& placementId, platform::ads::VideoShowCompletionState state) {
    DebugLog("OnVideoAdShowComplete: [" + std::string(EnumName(state)) + "]: " + placementId);
    if (placementId != REWARDED_VIDEO_PLACEMENT || videoRewardsOutstanding_ == 0) return;
    --videoRewardsOutstanding_;
    if (state == platform::ads::VideoShowCompletionState::COMPLETED)
        HandleRewardBasedVideoRewarded(this, platform::ads::Reward{std::string(REWARDED_VIDEO_PLACEMENT), 1.0});
}

}  // namespace schoolday
