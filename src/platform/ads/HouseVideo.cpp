/*
 * Refuses while the shared screen is busy; otherwise presents a rewarded card and hands the
 * caller's callback over as the close handler.
 */
#include "platform/ads/HouseVideo.h"

#include <string>
#include <utility>

namespace platform::ads {

bool HouseVideo::Show(double seconds, std::function<void(bool watchedToEnd)> closed) {
    if (screen_.Busy()) return false;
    ShowOnScreen show{std::string(kNetwork), "rewarded", "card", true, seconds};
    screen_.Present(std::move(show), AdScreen::Viewer{{}, {}, std::move(closed)});
    return true;
}

}  // namespace platform::ads
