// The gameplay screen: the tap to start, the start prompts, the pause button
// and its menu, and the cross-hair of the find-the-cheater task.
#include "flow/PauseMenuUIHandler.h"
#include "platform/ui/Canvas.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
// The pause button and its menu answer over every screen a day can show: the
// task screens (order 3) and the completion screens (order 2). Only an ad or
// the consent form (order 90 and up) lies over them.
constexpr int kPauseButtonOrder = 10;
constexpr int kPauseMenuOrder = 20;

void BuildPauseMenu(SceneParts& parts, GameObject& screen) {
    GameObject& menu = MakePanel(parts.world, screen, "PauseMenu", kScreenCentre, kFullScreen, {0, 0, 0, 0.6f});
    menu.AddComponent<platform::Canvas>().sortingOrder = kPauseMenuOrder;
    auto& handler = menu.AddComponent<PauseMenuUIHandler>();
    MakeLabel(parts.world, menu, "Title", {640, 540}, {700, 100}, "Paused", 72.0f).color = {1, 1, 1, 1};
    handler.ResumetBtn = MakeButton(parts.world, menu, "ResumetBtn", {640, 380}, {360, 100}, "Resume");
    handler.HomeBtn = MakeButton(parts.world, menu, "HomeBtn", {640, 240}, {360, 100}, "Home");
    menu.SetActive(false);
    parts.gameplay.PauseMenu = menu;
}

void BuildCrossHair(SceneParts& parts, GameObject& screen) {
    GamePlayHandler& gameplay = parts.gameplay;
    // The drag surface of the find-the-cheater task; the look axes come from it.
    GameObject& input =
        MakePanel(parts.world, screen, "FindCheatersTaskInputController", kScreenCentre, kFullScreen, {0, 0, 0, 0}, false);
    input.SetActive(false);
    gameplay.FindCheatersTaskInputController = input;

    GameObject& crossHair = MakePanel(parts.world, screen, "CrossHair", kScreenCentre, {72, 72}, {1, 1, 1, 0.95f}, false);
    crossHair.GetComponent<platform::Image>()->sprite = RingSprite();
    GameObject& fill = MakePanel(parts.world, crossHair, "CrossHairFillImage", kScreenCentre, {72, 72}, {1, 0.3f, 0.2f, 0.95f}, false);
    auto* fillImage = fill.GetComponent<platform::Image>();
    fillImage->sprite = RingSprite();
    fillImage->SetFillAmount(0.0f);
    gameplay.CrossHairFillImage = fillImage;
    crossHair.SetActive(false);
    gameplay.CrossHair = crossHair;

    auto& getOut = MakeLabel(parts.world, screen, "GetOut_Text", {640, 560}, {800, 100}, "Get out!", 80.0f);
    getOut.color = {0.85f, 0.1f, 0.1f, 1.0f};
    getOut.GetGameObject().SetActive(false);
    gameplay.GetOut_Text = getOut.GetGameObject();
}
}  // namespace

void BuildGameplayScreen(SceneParts& parts) {
    GamePlayHandler& gameplay = parts.gameplay;
    GameObject& screen = MakeScreen(parts.world, "GamePlayScreen", 1, false);

    auto& tapToStart = MakeButton(parts.world, screen, "TapToStartBtn", {640, 160}, {420, 110}, "Tap to start");
    tapToStart.onClick.AddListener(gameplay, [](GamePlayHandler& h) { h.TapToStartGame(); });
    tapToStart.GetGameObject().SetActive(false);
    gameplay.GPButtons = {tapToStart.GetGameObject()};

    static const char* const kPrompts[] = {"Mark the work of your class", "Find the student who is cheating!",
                                           "Walk the hallway and keep order"};
    for (const char* prompt : kPrompts) {
        auto& label = MakeLabel(parts.world, screen, "GamePlayStartBtn_Text", {640, 300}, {1000, 80}, prompt, 48.0f);
        label.GetGameObject().SetActive(false);
        gameplay.GamePlayStartBtn_Text.push_back(label.GetGameObject());
    }

    BuildCrossHair(parts, screen);

    auto& pause = MakeButton(parts.world, screen, "PauseBtn", {70, 650}, {96, 96}, "II");
    pause.GetGameObject().AddComponent<platform::Canvas>().sortingOrder = kPauseButtonOrder;
    pause.GetGameObject().SetActive(false);
    gameplay.PauseBtn = pause;
    BuildPauseMenu(parts, screen);
    parts.menu.GamePlayScreen = screen;
}

}  // namespace schoolday::scene
