// The overlays of the reward moments, over every screen: the stamp that
// lands when a call is judged, the career earnings counting up after a
// Collect, and the coins flying to the counter when a video pays. Each
// overlay is up only while it shows; the components that drive them stay
// on one object that is always there.
#include "career/CareerEarningsToast.h"
#include "day/TaskCompleteScreen.h"
#include "presentation/CoinFlight.h"
#include "presentation/DecisionStamp.h"
#include "scene/MarkGlyphs.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"
#include "scene/UiIcons.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
// Above the task screens, below the pause button and the ads.
constexpr int kOverlayOrder = 8;
constexpr int kFlyingCoins = 8;
constexpr glm::vec4 kRight{0.15f, 0.60f, 0.25f, 1.0f};
constexpr glm::vec4 kWrong{0.85f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 kCoinGold{0.98f, 0.80f, 0.25f, 1.0f};
constexpr glm::vec4 kToastBack{0.15f, 0.15f, 0.20f, 0.85f};

GameObject& MakeOverlay(platform::World& world, GameObject& parent, const std::string& name) {
    GameObject& overlay = MakeScreen(world, name, kOverlayOrder, false);
    overlay.SetParent(&parent);
    return overlay;
}

// Marks drawn at the right edge, in the margin beside the papers and above
// the hallway card, so they cover none of the rows and buttons of the task
// screens; in the colour of the call.
void BuildStamp(platform::World& world, GameObject& moments) {
    GameObject& overlay = MakeOverlay(world, moments, "DecisionStampScreen");
    auto& stamp = moments.AddComponent<DecisionStamp>();
    stamp.Screen = overlay;
    auto mark = [&](const char* name, Mark glyph, glm::vec4 color) -> GameObject& {
        GameObject& object = MakePanel(world, overlay, name, {1205, 470}, {130, 130}, color, false);
        object.GetComponent<platform::Image>()->sprite = MarkSprite(glyph);
        object.SetActive(false);
        return object;
    };
    stamp.Tick = mark("Tick", Mark::Tick, kRight);
    stamp.Cross = mark("Cross", Mark::Cross, kWrong);
}

// In the strip along the bottom edge that every task screen leaves free,
// for the moment the next task starts.
void BuildEarningsToast(SceneParts& parts, GameObject& moments) {
    platform::World& world = parts.world;
    GameObject& overlay = MakeOverlay(world, moments, "CareerEarnings");
    auto& toast = moments.AddComponent<CareerEarningsToast>();
    if (GameObject* screen = parts.menu.TaskCompleteScreen.Get())
        if (auto* taskComplete = screen->GetComponent<TaskCompleteScreen>()) taskComplete->CareerEarnings = toast;
    toast.Screen = overlay;
    GameObject& back = MakePanel(world, overlay, "Back", {640, 30}, {440, 48}, kToastBack, false);
    AnchorTo(back, kBottom);
    auto& text = MakeLabel(world, back, "CareerSalaryText", {640, 30}, {420, 44}, "", 32.0f);
    text.color = kCoinGold;
    toast.CareerSalaryText = text;
}

// The coins rise from the middle of the screen to the coin counter in the
// top-right corner, which the overlay keeps to.
void BuildCoinFlight(platform::World& world, GameObject& moments) {
    GameObject& overlay = MakeOverlay(world, moments, "CoinFlightScreen");
    AnchorTo(overlay, kTopRight);
    auto& flight = moments.AddComponent<CoinFlight>();
    flight.Screen = overlay;
    flight.From = {760.0f, 330.0f};
    flight.To = {1170.0f, 660.0f};
    for (int i = 0; i < kFlyingCoins; ++i) {
        GameObject& coin = MakePanel(world, overlay, "Coin", flight.From, {44, 44}, kCoinGold, false);
        coin.GetComponent<platform::Image>()->sprite = CoinSprite();
        coin.SetActive(false);
        flight.Coins.push_back(*coin.GetComponent<platform::Image>());
    }
}
}  // namespace

void BuildRewardMoments(SceneParts& parts) {
    GameObject& moments = parts.world.CreateObject("RewardMoments");
    BuildStamp(parts.world, moments);
    BuildEarningsToast(parts, moments);
    BuildCoinFlight(parts.world, moments);
}

}  // namespace schoolday::scene
