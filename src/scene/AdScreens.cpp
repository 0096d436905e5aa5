// Advertising in the scene: the ad manager with its authored ids (from
// data/ads.json, which also says how this build's simulated networks
// behave), the overlay on which ads appear (the full-screen show with its
// countdown and close button, and the banner strip), the consent form, and
// the object that runs the consent flow.
#include "ads/AdsConfig.h"
#include "ads/AdsManager.h"
#include "ads/UmpController.h"
#include "platform/ads/AdOverlayView.h"
#include "platform/ads/AdServices.h"
#include "platform/consent/ConsentFormView.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"

namespace schoolday::scene {

using platform::GameObject;
using platform::World;

namespace {
constexpr glm::vec4 kAdBackdrop{0.05f, 0.05f, 0.08f, 0.96f};
constexpr glm::vec4 kBannerColour{0.20f, 0.25f, 0.35f, 1.0f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.7f};
constexpr glm::vec4 kPaperCream{0.98f, 0.95f, 0.86f, 1.0f};
// Above every screen of the game; the consent form above the ads.
constexpr int kBannerLayer = 90;
// Higher than the banner's layer, so a full-screen ad covers the strip.
constexpr int kAdLayer = 100;
constexpr int kConsentLayer = 110;

// Errors are only logged, and the scene is built either way. The result refers into `content`, so
// it is good only as long as `content` lives.
const AdsConfig& LoadConfig(World& world, const GameContent& content) {
    for (const std::string& error : content.adsErrors)
        world.GetLog().Error(error + " (ads run with the built-in settings)");
    return content.ads;
}

// Gives the panel a Canvas of its own, whose sorting order sets its layer apart from its parent's.
// It comes back inactive, so whoever shows it must activate it.
GameObject& MakeLayer(World& world, GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size,
                      glm::vec4 colour, int layer) {
    GameObject& panel = MakePanel(world, parent, name, centre, size, colour);
    panel.AddComponent<platform::Canvas>().sortingOrder = layer;
    panel.SetActive(false);
    return panel;
}

// The view sits on the outer object, which stays active, and not on the panels, which start
// inactive. One view thus holds both the full-screen ad and the banner, and each can be shown
// without the other.
void BuildAdOverlay(World& world) {
    GameObject& overlay = world.CreateObject("AdOverlay");
    auto& view = overlay.AddComponent<platform::AdOverlayView>();

    GameObject& panel = MakeLayer(world, overlay, "Panel", kScreenCentre, kFullScreen, kAdBackdrop, kAdLayer);
    view.Title = MakeLabel(world, panel, "Title", {640, 640}, {900, 60}, "Advertisement", 40.0f);
    view.Title->color = {1, 1, 1, 1};
    // The button gets an empty caption because its words are a separate label, made as its child
    // and handed to the view as AdBodyText. Child positions are screen coordinates, not offsets:
    // the label has the same centre as the button it belongs to.
    auto& body = MakeButton(world, panel, "AdBody", {640, 380}, {720, 320}, "");
    view.AdBody = body;
    view.AdBodyText = MakeLabel(world, body.GetGameObject(), "AdBodyText", {640, 380}, {640, 260}, "", 40.0f);
    view.Countdown = MakeLabel(world, panel, "Countdown", {640, 170}, {600, 60}, "", 36.0f);
    view.Countdown->color = {1, 1, 1, 1};
    view.CloseBtn = MakeButton(world, panel, "CloseBtn", {1210, 650}, {100, 100}, "X");
    view.Panel = panel;

    // Centred at y = 695 and 50 high, the strip spans 670 to 720. The button made below has the
    // same centre and size, so the whole strip can be pressed.
    GameObject& banner = MakeLayer(world, overlay, "Banner", {640, 695}, {640, 50}, kBannerColour, kBannerLayer);
    // The banner view sits at the top of the screen, whatever its shape.
    AnchorTo(banner, kTop);
    view.BannerBtn = MakeButton(world, banner, "BannerBtn", {640, 695}, {640, 50}, "Advertisement");
    view.Banner = banner;
}

// Built like the ad overlay, with the view on an active parent and a hidden panel below it. The
// dim panel fills the screen, and the smaller cream box lies inside it.
void BuildConsentForm(World& world) {
    GameObject& form = world.CreateObject("ConsentForm");
    auto& view = form.AddComponent<platform::ConsentFormView>();
    GameObject& panel = MakeLayer(world, form, "Panel", kScreenCentre, kFullScreen, kDim, kConsentLayer);
    MakePanel(world, panel, "Box", kScreenCentre, {820, 460}, kPaperCream);
    MakeLabel(world, panel, "Title", {640, 520}, {760, 70}, "Your privacy", 48.0f);
    MakeLabel(world, panel, "Body", {640, 420}, {760, 120},
              "We and our ad partners would like to use your data to show ads that suit you.", 28.0f);
    // The two buttons are the same size and lie 140 either side of x = 640, which leaves a gap of
    // 40 between them (620 to 660).
    view.AcceptBtn = MakeButton(world, panel, "AcceptBtn", {500, 240}, {240, 90}, "Accept");
    view.DeclineBtn = MakeButton(world, panel, "DeclineBtn", {780, 240}, {240, 90}, "Decline");
    view.Panel = panel;
}
}  // namespace

// Configures the ad services before the manager is created, so the manager never exists without
// them. The ids are copied in after AddComponent returns, so they can't be read while the
// component is being constructed.
void BuildAdsManager(World& world, const GameContent& content) {
    const AdsConfig& config = LoadConfig(world, content);
    platform::AdServices::Of(world).ConfigureOnce(config.services);
    auto& ads = world.CreateObject("AdsManager").AddComponent<AdsManager>();
    ads.AppleStoreAppId = config.AppleStoreAppId;
    // Agrees with the overlay, which anchors its banner strip to the top; change the two together.
    ads.GeneralAdmobBannerAdPostion = platform::ads::AdPosition::Top;
    ads.AndroidAdIds = config.AndroidAdIds;
    ads.iOSAdIds = config.iOSAdIds;
    ads.EnableTestMode = config.EnableTestMode;
    ads.GAME_ID = config.GAME_ID;
}

void BuildAdScreens(SceneParts& parts) {
    BuildAdOverlay(parts.world);
    BuildConsentForm(parts.world);
    parts.world.CreateObject("UmpController").AddComponent<UmpController>();
}

}  // namespace schoolday::scene
