// HouseVideo: the game's own rewarded video, for a build with no ad network
// behind it (the desktop and the browser today). It takes the shared
// AdScreen like a network's rewarded ad, with the same countdown, and says
// when it was closed whether it ran to its end; the caller pays the reward.
// The overlay draws it as the game's own card, not as an advertisement.
//
//     house.Show(5.0, [](bool watchedToEnd) { if (watchedToEnd) Pay(); });
#pragma once

#include <functional>
#include <string_view>

#include "platform/ads/AdScreen.h"

namespace platform::ads {

class HouseVideo {
public:
    static constexpr std::string_view kNetwork = "house";

    explicit HouseVideo(AdScreen& screen) : screen_(screen) {}
    HouseVideo(const HouseVideo&) = delete;

    // False, and nothing shown, while the screen holds another show.
    bool Show(double seconds, std::function<void(bool watchedToEnd)> closed);

private:
    AdScreen& screen_;
};

}  // namespace platform::ads
