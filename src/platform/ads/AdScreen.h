// AdScreen: the device's one full-screen ad slot, shared by both simulated
// networks, and the tally of everything they displayed.
//
// A network presents a show with a Viewer: what to do when the player taps
// the ad, when its countdown runs out (a rewarded ad has then been watched to
// the end) and when it is closed. The overlay view draws the show and its
// close button; the player (or automation) closes it, taps it, or lets it
// play to the end. Closing before the countdown has run out is a skip.
//
//     screen.Present(show, viewer);   // network side
//     screen.Close();                 // the close button
//     screen.Finish();                // played to the end, then closed
//
// The countdown counts wall time (Advance), so a paused game does not stop
// an ad.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform::ads {

struct ShowOnScreen {
    // "adunit" or "video".
    std::string network;
    // "interstitial", "rewarded", or the video network's placement.
    std::string format;
    // The ad-unit id or the placement id.
    std::string unit;
    bool rewarded = false;
    // Seconds left before the show has been watched to its end.
    double countdown = 0.0;
};

// How the next shows end without anyone touching them.
enum class ShowEnding { Manual, Watched, Skipped };

class AdScreen {
public:
    struct Viewer {
        std::function<void()> clicked;
        std::function<void()> ranOut;
        std::function<void(bool watchedToEnd)> closed;
    };

    bool Busy() const { return current_.has_value(); }
    // Null when nothing is on screen.
    const ShowOnScreen* Current() const { return current_ ? &*current_ : nullptr; }

    // The caller has checked that the screen is free.
    void Present(ShowOnScreen show, Viewer viewer);
    void Close();
    void Finish();
    void Click();
    void Advance(double seconds);

    void SetEnding(ShowEnding ending) { ending_ = ending; }
    ShowEnding Ending() const { return ending_; }

    // Counts a banner, which does not take the full screen.
    void CountShown(const std::string& network, const std::string& format) { ++shown_[network][format]; }
    // Shows displayed so far, by network and format or placement.
    const std::map<std::string, std::map<std::string, int>>& Shown() const { return shown_; }

private:
    void RunOut();

    std::optional<ShowOnScreen> current_;
    Viewer viewer_;
    bool ranOut_ = false;
    ShowEnding ending_ = ShowEnding::Manual;
    std::optional<ShowEnding> pendingEnding_;
    std::map<std::string, std::map<std::string, int>> shown_;
};

}  // namespace platform::ads
