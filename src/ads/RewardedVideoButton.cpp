/*
 * Switches a button between ready and waiting according to whether the ad manager has a rewarded
 * video. A press either passes the reward name to the handler or starts waiting, and OnUpdate then
 * polls until a video is ready. Wait is the one place that changes the flag, button and message,
 * which keeps them in step.
 */
#include "ads/RewardedVideoButton.h"

#include "ads/AdsManager.h"
#include "ads/SimpleRewardedVideoHandler.h"
#include "platform/core/World.h"

namespace schoolday {

namespace {
bool VideoReady() { return AdsManager::Instance && AdsManager::Instance->RewardedVideoReady(); }
}  // namespace

void RewardedVideoButton::OnEnable() { Wait(false); }

void RewardedVideoButton::Press() {
    if (VideoReady()) {
        if (RewardedHandler) RewardedHandler->ShowRewardedVideo(RewardedAction);
        return;
    }
    Wait(true);
    // Starts the interval at this request, so the first repeat comes kAskAgainSeconds later.
    sinceAsked_ = 0.0;
    if (AdsManager::Instance) AdsManager::Instance->PrepareRewardedVideo();
}

// A network that had nothing a moment ago may have something now.
void RewardedVideoButton::OnUpdate() {
    if (!waiting_) return;
    if (VideoReady()) {
        Wait(false);
        return;
    }
    sinceAsked_ += GetWorld().GetClock().UnscaledDeltaTime();
    if (sinceAsked_ < kAskAgainSeconds) return;
    sinceAsked_ = 0.0;
    if (AdsManager::Instance) AdsManager::Instance->PrepareRewardedVideo();
}

void RewardedVideoButton::Wait(bool waiting) {
    waiting_ = waiting;
    if (WatchVideoBtn) WatchVideoBtn->interactable = !waiting;
    if (NotReadyText && NotReadyText->ActiveSelf() != waiting) NotReadyText->SetActive(waiting);
}

void RewardedVideoButton::Reflect(platform::FieldVisitor& v) {
    Field(v, "WatchVideoBtn", WatchVideoBtn);
    Field(v, "RewardedHandler", RewardedHandler);
    Field(v, "RewardedAction", RewardedAction);
    Field(v, "NotReadyText", NotReadyText);
    // The visitor gets a copy, so a value written through it cannot change waiting_ without Wait.
    bool waiting = waiting_;
    Field(v, "waiting", waiting);
}

}  // namespace schoolday
