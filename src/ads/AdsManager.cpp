#include "ads/AdsManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace schoolday {

platform::Ref<AdsManager> AdsManager::Instance;
platform::ActionList AdsManager::OnRewardedAdShown;

void AdsManager::OnCreate() {
    if (Instance) {
        GetWorld().Destroy(GetGameObject());
    } else {
        Instance = this;
    }
    GetWorld().KeepAcrossReload(GetGameObject());
}

void AdsManager::ShowAd() {
    ++interstitialRequests_;
    GetWorld().GetLog().Info("Ad Show");
}

void AdsManager::ShowVideoAd() { ++videoRequests_; }

void AdsManager::ShowRewardedAd() { ++rewardedRequests_; }

void AdsManager::Reflect(platform::FieldVisitor& v) {
    Field(v, "interstitialRequests", interstitialRequests_);
    Field(v, "videoRequests", videoRequests_);
    Field(v, "rewardedRequests", rewardedRequests_);
}

}  // namespace schoolday
