// RewardedVideoButton: a "watch a video" button that never does nothing.
// Pressed while a rewarded video is ready, it hands the press on to its
// SimpleRewardedVideoHandler. Pressed while none is, it says so
// (NotReadyText), asks the networks for one (again every few seconds while
// it waits), and waits: the button cannot be pressed until a video is ready,
// and then the message goes away. Hidden and shown again, it starts afresh.
//
//     watch.onClick.AddListener(button, [](RewardedVideoButton& b) { b.Press(); });
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace schoolday {

class SimpleRewardedVideoHandler;

class RewardedVideoButton : public platform::ComponentOf<RewardedVideoButton> {
public:
    static constexpr std::string_view kTypeName = "RewardedVideoButton";
    static constexpr std::string_view kNotReadyMessage = "No video right now. Try again in a moment.";
    // Real seconds between requests while the player waits.
    static constexpr double kAskAgainSeconds = 3.0;

    platform::Ref<platform::Button> WatchVideoBtn;
    platform::Ref<SimpleRewardedVideoHandler> RewardedHandler;
    // The reward name the press asks for.
    std::string RewardedAction;
    platform::Ref<platform::GameObject> NotReadyText;

    void Press();
    bool Waiting() const { return waiting_; }

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Wait(bool waiting);

    bool waiting_ = false;
    double sinceAsked_ = 0.0;
};

}  // namespace schoolday
