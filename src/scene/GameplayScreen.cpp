// The gameplay screen: the tap to start, the start prompts, the pause button
// and its menu, the cross-hair of the find-the-cheater task and the line
// that opens each task.
#include "career/DayNameLabel.h"
#include "day/TaskInstruction.h"
#include "flow/PauseMenuUIHandler.h"
#include "platform/ui/Canvas.h"
#include "scene/MarkGlyphs.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"
#include "tasks/AimRing.h"
#include "tasks/CatchCount.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kBackdrop{0.08f, 0.09f, 0.13f, 0.74f};
constexpr glm::vec4 kBackdropText{1.0f, 1.0f, 1.0f, 1.0f};

// Words on a dark band, so they read over any part of the room.
GameObject& MakeBackdropLabel(platform::World& world, GameObject& parent, const std::string& name, glm::vec2 centre,
                              glm::vec2 size, const std::string& text, float fontSize,
                              const std::string& labelName = "Label") {
    GameObject& band = MakePanel(world, parent, name, centre, size, kBackdrop, false);
    auto& label = MakeLabel(world, band, labelName, centre, {size.x - 40.0f, size.y}, text, fontSize);
    label.color = kBackdropText;
    return band;
}

void BuildTaskInstruction(SceneParts& parts, GameObject& screen) {
    GameObject& band = MakeBackdropLabel(parts.world, screen, "TaskInstruction", {640, 670}, {1000, 60}, "", 32.0f,
                                         "Instruction_Text");
    auto& instruction = band.AddComponent<TaskInstruction>();
    instruction.Instruction_Text = band.GetComponentInChildren<platform::Text>(true);
    band.SetActive(false);
    parts.gameplay.TaskInstruction = instruction;
}

// The pause button and its menu answer over every screen a day can show: the
// task screens (order 3) and the completion screens (order 2). Only an ad or
// the consent form (order 90 and up) lies over them.
constexpr int kPauseButtonOrder = 10;
constexpr int kPauseMenuOrder = 20;

// Home's question, over the whole menu so nothing else answers until it has.
void BuildHomeConfirm(SceneParts& parts, GameObject& menu, PauseMenuUIHandler& handler) {
    GameObject& confirm = MakePanel(parts.world, menu, "HomeConfirm", kScreenCentre, kFullScreen, {0, 0, 0, 0.5f});
    // Below the menu's title, which stays readable above it.
    GameObject& box = MakePanel(parts.world, confirm, "Panel", {640, 310}, {760, 340}, {0.97f, 0.95f, 0.90f, 1});
    MakeLabel(parts.world, box, "Question", {640, 420}, {700, 70}, "Go home?", 56.0f);
    MakeLabel(parts.world, box, "Message", {640, 345}, {700, 60}, "The day in progress will be lost.", 34.0f);
    handler.ConfirmHomeBtn = MakeButton(parts.world, box, "ConfirmHomeBtn", {480, 225}, {280, 96}, "Go home");
    handler.CancelHomeBtn = MakeButton(parts.world, box, "CancelHomeBtn", {800, 225}, {280, 96}, "Stay");
    // Going home loses the day: it wears the red of a wrong call.
    if (auto* face = handler.ConfirmHomeBtn->GetGameObject().GetComponent<platform::Image>())
        face->color = {0.80f, 0.18f, 0.15f, 1.0f};
    if (auto* words = handler.ConfirmHomeBtn->GetGameObject().GetComponentInChildren<platform::Text>(true))
        words->color = {1, 1, 1, 1};
    confirm.SetActive(false);
    handler.HomeConfirm = confirm;
}

void BuildPauseMenu(SceneParts& parts, GameObject& screen) {
    GameObject& menu = MakePanel(parts.world, screen, "PauseMenu", kScreenCentre, kFullScreen, {0, 0, 0, 0.6f});
    menu.AddComponent<platform::Canvas>().sortingOrder = kPauseMenuOrder;
    auto& handler = menu.AddComponent<PauseMenuUIHandler>();
    // A card of its own behind the title and buttons, so a paper's words or
    // a hallway card under the dimmer never read through them.
    MakePanel(parts.world, menu, "Card", {640, 395}, {560, 470}, {0.97f, 0.95f, 0.90f, 1});
    MakeLabel(parts.world, menu, "Title", {640, 540}, {500, 100}, "Paused", 72.0f);
    handler.ResumetBtn = MakeButton(parts.world, menu, "ResumetBtn", {640, 380}, {360, 100}, "Resume");
    handler.HomeBtn = MakeButton(parts.world, menu, "HomeBtn", {640, 240}, {360, 100}, "Home");
    BuildHomeConfirm(parts, menu, handler);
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

    // A thick ring, grey while empty; the fill goes from white to green as
    // it completes (AimRingFill), never the red of a wrong call.
    GameObject& crossHair = MakePanel(parts.world, screen, "CrossHair", kScreenCentre, {96, 96}, {0.55f, 0.55f, 0.55f, 0.9f}, false);
    crossHair.GetComponent<platform::Image>()->sprite = AimRingSprite();
    GameObject& fill = MakePanel(parts.world, crossHair, "CrossHairFillImage", kScreenCentre, {96, 96}, {1, 1, 1, 1}, false);
    auto* fillImage = fill.GetComponent<platform::Image>();
    fillImage->sprite = AimRingSprite();
    fillImage->SetFillAmount(0.0f);
    fill.AddComponent<AimRingFill>();
    // The count of the test, in sight from its start, above the strip along
    // the bottom edge where the career earnings count up.
    GameObject& tally = MakeBackdropLabel(parts.world, crossHair, "CatchTally", {640, 100}, {340, 64}, CatchCount::TextFor(0), 36.0f);
    tally.AddComponent<CatchCount>().CaughtCount_Text = tally;
    // Which way the cheater is, when the view has lost them for a while.
    auto& arrow = MakeLabel(parts.world, crossHair, "CheaterArrow", {80, 360}, {120, 120}, "", 96.0f);
    arrow.color = {1.0f, 0.8f, 0.15f, 1.0f};
    arrow.GetGameObject().AddComponent<CheaterArrow>().Arrow = arrow;
    gameplay.CrossHairFillImage = fillImage;
    crossHair.SetActive(false);
    gameplay.CrossHair = crossHair;

    // On a plate of its own, so it reads over any wall; it stays until the
    // caught student has left.
    GameObject& getOut = MakePanel(parts.world, screen, "GetOut_Text", {640, 560}, {520, 110}, {0.99f, 0.97f, 0.90f, 0.96f}, false);
    auto& words = MakeLabel(parts.world, getOut, "Label", {640, 560}, {500, 100}, "Get out!", 80.0f);
    words.color = {0.85f, 0.1f, 0.1f, 1.0f};
    // A catch is always right: the count under the message carries a tick.
    GameObject& count = MakeVerdictLabel(parts.world, getOut, "CaughtCount_Text", {640, 465},
                                         CatchCount::TextFor(0), 40.0f, Mark::Tick, {0.15f, 0.55f, 0.25f, 1.0f}, true);
    count.SetActive(true);
    getOut.AddComponent<CatchCount>().CaughtCount_Text = count;
    getOut.SetActive(false);
    gameplay.GetOut_Text = getOut;
}
}  // namespace

void BuildGameplayScreen(SceneParts& parts) {
    GamePlayHandler& gameplay = parts.gameplay;
    GameObject& screen = MakeScreen(parts.world, "GamePlayScreen", 1, false);

    auto& tapToStart = MakeButton(parts.world, screen, "TapToStartBtn", {640, 160}, {420, 110}, "Tap to start");
    tapToStart.onClick.AddListener(gameplay, [](GamePlayHandler& h) { h.TapToStartGame(); });
    tapToStart.GetGameObject().SetActive(false);
    // The day's name comes and goes with the start button.
    GameObject& dayName = MakeBackdropLabel(parts.world, screen, "DayStartText", {640, 410}, {380, 70}, "", 40.0f);
    dayName.AddComponent<DayNameLabel>().DayText = dayName.GetComponentInChildren<platform::Text>(true);
    dayName.SetActive(false);
    gameplay.GPButtons = {tapToStart.GetGameObject(), dayName};

    static const char* const kPrompts[] = {"Mark the work of your class", "Find the student who is cheating!",
                                           "Walk the hallway and keep order", "Ask the class and judge the answers"};
    for (const char* prompt : kPrompts) {
        GameObject& band =
            MakeBackdropLabel(parts.world, screen, "GamePlayStartBtn_Text", {640, 300}, {900, 90}, prompt, 46.0f);
        band.SetActive(false);
        gameplay.GamePlayStartBtn_Text.push_back(band);
    }

    BuildCrossHair(parts, screen);
    BuildTaskInstruction(parts, screen);

    auto& pause = MakeButton(parts.world, screen, "PauseBtn", {70, 650}, {96, 96}, "II");
    pause.GetGameObject().AddComponent<platform::Canvas>().sortingOrder = kPauseButtonOrder;
    pause.GetGameObject().SetActive(false);
    gameplay.PauseBtn = pause;
    BuildPauseMenu(parts, screen);
    parts.menu.GamePlayScreen = screen;
}

}  // namespace schoolday::scene
