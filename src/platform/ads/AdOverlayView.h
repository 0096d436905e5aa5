// AdOverlayView: draws what the simulated networks put on screen. It sits on
// an authored overlay object that stays active and each frame mirrors the
// world's AdScreen and banners: the full-screen panel with the ad's title,
// its countdown and a close button while a show is up, and the banner strip
// while a banner is visible. It changes nothing itself; its buttons hand the
// player's taps to the services (close, tap the ad, tap the banner).
//
// The overlay is drawn by the scene; because the services outlive a scene
// reload and the overlay does not, a show still on screen at a reload comes
// back on the new overlay.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {

class AdServices;

class AdOverlayView : public ComponentOf<AdOverlayView> {
public:
    static constexpr std::string_view kTypeName = "AdOverlayView";

    Ref<GameObject> Panel;
    Ref<Text> Title;
    Ref<Text> Countdown;
    Ref<Button> CloseBtn;
    // The ad itself: tapping it is an ad click.
    Ref<Button> AdBody;
    // The words on the ad (the game's own card has words of its own).
    Ref<Text> AdBodyText;
    Ref<GameObject> Banner;
    Ref<Button> BannerBtn;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    AdServices& Services();
    void MirrorFullScreen();
    void MirrorBanner();

    Ref<AdServices> services_;
};

}  // namespace platform
