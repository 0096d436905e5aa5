// SimpleRewardedVideoHandler: connects a "watch a video for a reward" button
// to the ad manager. The button calls ShowRewardedVideo with the name of its
// reward; when the ad manager announces an earned reward, a handler whose
// own action name equals the requested one forgets the request and raises
// RewardedAction, so one request pays at most once. Only handlers whose
// objects are active listen.
//
//     button.onClick.AddListener(handler, [](SimpleRewardedVideoHandler& h) { h.ShowRewardedVideo("Coins"); });
//     handler.RewardedAction.AddListener(screen, [](Screen& s) { s.GrantCoins(); });
#pragma once

#include <optional>
#include <string>

#include "platform/core/ActionList.h"
#include "platform/core/Component.h"

namespace schoolday {

class SimpleRewardedVideoHandler : public platform::ComponentOf<SimpleRewardedVideoHandler> {
public:
    static constexpr std::string_view kTypeName = "SimpleRewardedVideoHandler";

    std::string CurrentRewardedVideoAction;
    // The last request made through this handler; none after a reward.
    std::optional<std::string> ButtonClickedAction = std::string();
    platform::ActionList RewardedAction;

    void ShowRewardedVideo(std::string temp);
    void AdsManager_OnRewardedAdShown();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace schoolday
