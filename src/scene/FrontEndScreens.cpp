// The screens before a day: splash, the age question and the main menu with
// the sound switch.
#include "flow/AgeSelectionUIHandler.h"
#include "flow/MainMenuUIHandler.h"
#include "flow/SplashScreenHandler.h"
#include "platform/ui/Dropdown.h"
#include "presentation/Settings.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"
#include "scene/UiIcons.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kChalkboardGreen{0.18f, 0.36f, 0.30f, 1.0f};
constexpr glm::vec4 kPaperCream{0.98f, 0.95f, 0.86f, 1.0f};
constexpr glm::vec4 kInk{0.15f, 0.15f, 0.2f, 1.0f};

// A square button that shows a picture instead of words.
platform::Button& MakeIconButton(platform::World& world, GameObject& parent, const std::string& name, glm::vec2 centre,
                                 std::shared_ptr<const platform::Sprite> icon) {
    // The button gets no words, as the picture stands in for them. At 72 inside 96 the icon leaves
    // a margin of 12 on each side.
    auto& button = MakeButton(world, parent, name, centre, {96, 96}, "");
    // The icon is a child of the button yet takes the same centre, not zero, because widgets are
    // placed in screen units whatever their parent.
    GameObject& picture = MakePanel(world, button.GetGameObject(), "Icon", centre, {72, 72}, kInk, false);
    // Relies on MakePanel having put an Image on the object; the panel's colour, the dark ink, is
    // kept with the picture.
    picture.GetComponent<platform::Image>()->sprite = std::move(icon);
    return button;
}

// The handler is given no widgets here, unlike those of the other two screens, since there is
// nothing to press.
void BuildSplash(SceneParts& parts) {
    GameObject& screen = MakeScreen(parts.world, "SplashScreen", 0, true);
    screen.AddComponent<SplashScreenHandler>();
    MakePanel(parts.world, screen, "Background", kScreenCentre, kFullScreen, kChalkboardGreen);
    MakeLabel(parts.world, screen, "Title", {640, 400}, {900, 120}, "Schoolday", 96.0f).color = {1, 1, 1, 1};
    MakeLabel(parts.world, screen, "Subtitle", {640, 300}, {900, 60}, "A day in the life of a teacher", 36.0f).color =
        {1, 1, 1, 1};
    parts.menu.SplashScreen = screen;
}

void BuildAgeQuestion(SceneParts& parts) {
    GameObject& screen = MakeScreen(parts.world, "AgeSelectionScreen", 0, false);
    auto& handler = screen.AddComponent<AgeSelectionUIHandler>();
    MakePanel(parts.world, screen, "Background", kScreenCentre, kFullScreen, kPaperCream);
    MakeLabel(parts.world, screen, "Question", {640, 520}, {1000, 80}, "How old are you?", 56.0f);
    // The drop-down is put together by hand: its place goes on the transform, in the same screen
    // units as the widgets around it, and its size on the component.
    GameObject& dropDown = parts.world.CreateObject("AgeSelectionDropDown", &screen);
    dropDown.GetTransform().SetPosition({640, 400, 0});
    auto& choices = dropDown.AddComponent<platform::Dropdown>();
    choices.size = {420, 64};
    choices.options = {"Under 13", "13 to 17", "18 or older"};
    handler.AgeSelectionDropDown = choices;
    handler.ConfirmBtn = MakeButton(parts.world, screen, "ConfirmBtn", {640, 240}, {320, 90}, "Confirm");
    parts.menu.AgeSelectionScreen = screen;
}

// No background panel is made here, in contrast to the splash and the age question, so the menu
// leaves the world behind it in view.
void BuildMainMenu(SceneParts& parts) {
    GameObject& screen = MakeScreen(parts.world, "MainMenu", 0, false);
    auto& handler = screen.AddComponent<MainMenuUIHandler>();
    MakeLabel(parts.world, screen, "Title", {640, 560}, {900, 120}, "Schoolday", 88.0f);
    handler.PlayBtn = MakeButton(parts.world, screen, "PlayBtn", {640, 330}, {360, 110}, "Play");
    handler.TeacherBtn = MakeButton(parts.world, screen, "TeacherBtn", {640, 190}, {360, 90}, "Teacher");

    GameObject& settingsObject = parts.world.CreateObject("Settings", &screen);
    // The corner is set on the object that holds both sound buttons, so they share one anchor and
    // need none of their own.
    AnchorTo(settingsObject, kTopRight);
    auto& settings = settingsObject.AddComponent<Settings>();
    // Each shows the state the sound is in: a speaker with its waves, or struck through.
    auto& soundOn = MakeIconButton(parts.world, settingsObject, "SoundONButton", {1200, 650}, SpeakerSprite(true));
    // Same place and size as the other button, so the pair looks like one switch. Exactly one of
    // them should be active at a time, or the two would lie over each other.
    auto& soundOff = MakeIconButton(parts.world, settingsObject, "SoundOFFButton", {1200, 650}, SpeakerSprite(false));
    // Every launch starts with sound on.
    soundOff.GetGameObject().SetActive(false);
    // Settings needs both objects, not just the visible one, to be able to swap them.
    settings.SoundONButton = soundOn.GetGameObject();
    settings.SoundOFFButton = soundOff.GetGameObject();
    // A button calls the method that bears its name, and it is named after the state it shows, so
    // SoundON runs when the speaker with waves is pressed, while the sound is on.
    soundOn.onClick.AddListener(settings, [](Settings& s) { s.SoundON(); });
    soundOff.onClick.AddListener(settings, [](Settings& s) { s.SoundOFF(); });
    parts.menu.MainMenu = screen;
}

}  // namespace

// The three builders fill separate fields of parts.menu and do not depend on one another's order.
void BuildFrontEndScreens(SceneParts& parts) {
    BuildSplash(parts);
    BuildAgeQuestion(parts);
    BuildMainMenu(parts);
}

}  // namespace schoolday::scene
