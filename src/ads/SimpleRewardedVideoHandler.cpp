/*
 * Remembers which reward was asked for, starts the ad, and raises RewardedAction when the
 * manager's static announcement matches. Enabling subscribes and disabling unsubscribes, so
 * toggling the object does not stack up listeners.
 */
#include "ads/SimpleRewardedVideoHandler.h"

#include "ads/AdsManager.h"

namespace schoolday {

void SimpleRewardedVideoHandler::OnEnable() {
    AdsManager::OnRewardedAdShown.AddListener(*this, [](SimpleRewardedVideoHandler& h) { h.AdsManager_OnRewardedAdShown(); });
}

void SimpleRewardedVideoHandler::OnDisable() { AdsManager::OnRewardedAdShown.RemoveListeners(*this); }

void SimpleRewardedVideoHandler::ShowRewardedVideo(std::string temp) {
    ButtonClickedAction = std::move(temp);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAd();
}

// The request is forgotten before the reward is handed out, so a second
// announcement finds nothing to pay.
void SimpleRewardedVideoHandler::AdsManager_OnRewardedAdShown() {
    // An empty optional equals no string, so after the reset below nothing matches until
    // ShowRewardedVideo stores a name again.
    if (ButtonClickedAction != CurrentRewardedVideoAction) return;
    ButtonClickedAction.reset();
    RewardedAction.Invoke();
}

void SimpleRewardedVideoHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "CurrentRewardedVideoAction", CurrentRewardedVideoAction);
    if (ButtonClickedAction)
        Field(v, "ButtonClickedAction", *ButtonClickedAction);
    else
        v.VisitReadOnly("ButtonClickedAction", "(none)");
    Field(v, "RewardedAction", RewardedAction);
}

}  // namespace schoolday
