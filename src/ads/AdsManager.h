// AdsManager: the game's single entry point to advertising. It survives
// scene reloads; a second manager removes itself.
//
// For now it records the requests the game makes (interstitials at breaks,
// the video placement, rewarded videos); the ad networks behind it come
// with the advertising work.
#pragma once

#include "platform/core/Component.h"

namespace schoolday {

class AdsManager : public platform::ComponentOf<AdsManager> {
public:
    static constexpr std::string_view kTypeName = "AdsManager";

    static platform::Ref<AdsManager> Instance;
    // Announces that the player has earned a rewarded-video reward.
    static platform::ActionList OnRewardedAdShown;

    void ShowAd();
    void ShowVideoAd();
    void ShowRewardedAd();

    int InterstitialRequests() const { return interstitialRequests_; }
    int VideoRequests() const { return videoRequests_; }
    int RewardedRequests() const { return rewardedRequests_; }

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    int interstitialRequests_ = 0;
    int videoRequests_ = 0;
    int rewardedRequests_ = 0;
};

}  // namespace schoolday
