/*
 * Copies the state of the ad services into scene objects by polling, once at start and again on
 * every update, so no service has to know that the overlay exists. Taps go the other way, from the
 * buttons to the services, and their effect appears at the next mirroring. The free functions at
 * the top turn a show into the words the player reads.
 */
#include "platform/ads/AdOverlayView.h"

#include <cmath>

#include "platform/ads/AdServices.h"
#include "platform/ads/HouseVideo.h"

namespace platform {

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    // Touches the object only when its own flag differs, so mirroring every frame does not switch
    // an object that is already right.
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

std::string CountdownText(const ads::ShowOnScreen& show) {
    // Rounds up, so 4.2 seconds left reads as 5 and the last fraction still reads as 1. The end
    // text appears only once the countdown reaches 0, and is empty for a show without a reward.
    const int seconds = static_cast<int>(std::ceil(show.countdown));
    if (seconds <= 0) return show.rewarded ? "Reward earned" : "";
    return (show.rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds);
}

// The house card is known by its network name, and that test comes before the rewarded flag in the
// title.
bool IsHouseCard(const ads::ShowOnScreen& show) { return show.network == ads::HouseVideo::kNetwork; }

// What the player reads: never a network's, format's or placement's name.
std::string TitleText(const ads::ShowOnScreen& show) {
    if (IsHouseCard(show)) return "Thanks for playing!";
    return show.rewarded ? "Watch to earn your reward" : "Advertisement";
}

std::string BodyText(const ads::ShowOnScreen& show) {
    if (IsHouseCard(show)) return "Stay until the countdown ends and your coins are yours.";
    return "A great game you will love!";
}
}  // namespace

AdServices& AdOverlayView::Services() {
    // Looked up on first use and kept. The result is dereferenced without a test, so the world
    // must have its AdServices before this component starts.
    if (!services_) services_ = AdServices::Of(GetWorld());
    return *services_;
}

void AdOverlayView::OnStart() {
    if (CloseBtn) CloseBtn->onClick.AddListener(*this, [](AdOverlayView& v) { v.Services().Screen().Close(); });
    if (AdBody) AdBody->onClick.AddListener(*this, [](AdOverlayView& v) { v.Services().Screen().Click(); });
    if (BannerBtn)
        BannerBtn->onClick.AddListener(*this, [](AdOverlayView& v) { v.Services().AdUnits().ClickBanner(); });
    // Mirrored at once, so a show that outlived a scene reload is on the new overlay without
    // waiting for an update.
    MirrorFullScreen();
    MirrorBanner();
}

void AdOverlayView::OnUpdate() {
    MirrorFullScreen();
    MirrorBanner();
}

void AdOverlayView::MirrorFullScreen() {
    // The pointer leads into the screen's current show and ends with it, so it is fetched anew
    // each time and not stored.
    const ads::ShowOnScreen* show = Services().Screen().Current();
    SetActive(Panel, show != nullptr);
    if (!show) return;
    if (Title) Title->text = TitleText(*show);
    if (AdBodyText) AdBodyText->text = BodyText(*show);
    if (Countdown) Countdown->text = CountdownText(*show);
}

void AdOverlayView::MirrorBanner() {
    AdServices& services = Services();
    // One strip serves both networks and is on while either has a banner visible.
    SetActive(Banner, services.AdUnits().VisibleBanner() != nullptr || services.Video().BannerVisible());
}

void AdOverlayView::Reflect(FieldVisitor& v) {
    Field(v, "Panel", Panel);
    Field(v, "Title", Title);
    Field(v, "Countdown", Countdown);
    Field(v, "CloseBtn", CloseBtn);
    Field(v, "AdBody", AdBody);
    Field(v, "AdBodyText", AdBodyText);
    Field(v, "Banner", Banner);
    Field(v, "BannerBtn", BannerBtn);
}

}  // namespace platform
