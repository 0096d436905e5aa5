// The screens before a day: splash, the age question, the main menu with
// the sound switch, and the report card it opens.
#include "career/CareerRecord.h"
#include "career/ReportCardScreen.h"
#include "day/TaskKinds.h"
#include "flow/AgeSelectionUIHandler.h"
#include "flow/MainMenuUIHandler.h"
#include "flow/SplashScreenHandler.h"
#include "platform/ui/Canvas.h"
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

void BuildAgeQuestion(SceneParts& parts) {
    GameObject& screen = MakeScreen(parts.world, "AgeSelectionScreen", 0, false);
    auto& handler = screen.AddComponent<AgeSelectionUIHandler>();
    MakePanel(parts.world, screen, "Background", kScreenCentre, kFullScreen, kPaperCream);
    MakeLabel(parts.world, screen, "Question", {640, 520}, {1000, 80}, "How old are you?", 56.0f);
    GameObject& dropDown = parts.world.CreateObject("AgeSelectionDropDown", &screen);
    dropDown.GetTransform().SetPosition({640, 400, 0});
    auto& choices = dropDown.AddComponent<platform::Dropdown>();
    choices.size = {420, 84};
    choices.options = {"Under 13", "13 to 17", "18 or older"};
    handler.AgeSelectionDropDown = choices;
    handler.ConfirmBtn = MakeButton(parts.world, screen, "ConfirmBtn", {640, 240}, {320, 90}, "Confirm");
    parts.menu.AgeSelectionScreen = screen;
}

constexpr glm::vec4 kStarUnlit{0.82f, 0.80f, 0.74f, 1.0f};
constexpr glm::vec4 kBarBack{0.88f, 0.85f, 0.76f, 1.0f};
constexpr glm::vec4 kBar{0.30f, 0.62f, 0.38f, 1.0f};

// The card's smaller words are still large enough to read on a phone held
// sideways, where the whole 1280x720 frame is a few inches across.
constexpr float kCardWords = 30.0f;

// Twenty columns, one per authored day, of three small stars over the
// day's number.
void BuildStarsPerDay(platform::World& world, GameObject& card, ReportCardScreen& report) {
    MakeLabel(world, card, "StarsCaption", {640, 516}, {600, 40}, "Stars per day", kCardWords).color = kInk;
    constexpr float kColumn = 52.0f;
    const float first = 640.0f - kColumn * (CareerRecord::kStarDays - 1) * 0.5f;
    for (int day = 0; day < CareerRecord::kStarDays; ++day) {
        const float x = first + kColumn * static_cast<float>(day);
        GameObject& column = world.CreateObject("Day" + std::to_string(day + 1), &card);
        for (int k = 0; k < CareerRecord::kMaxStars; ++k) {
            GameObject& star = MakePanel(world, column, "Star", {x, 418.0f + 26.0f * static_cast<float>(k)}, {24, 24},
                                         kStarUnlit, false);
            auto& image = *star.GetComponent<platform::Image>();
            image.sprite = StarSprite();
            report.StarMarks.push_back(image);
        }
        MakeLabel(world, column, "DayNumber", {x, 384}, {50, 40}, std::to_string(day + 1), kCardWords).color = kInk;
    }
}

// A bar per task kind: its name, the bar drawn over its track, its share.
void BuildRightCallsChart(platform::World& world, GameObject& card, ReportCardScreen& report) {
    MakeLabel(world, card, "ChartCaption", {640, 336}, {600, 40}, "Right calls by task", kCardWords).color = kInk;
    report.BarLeft = 520.0f;
    report.BarLength = 440.0f;
    float y = 290.0f;
    for (const TaskKind& kind : kTaskKinds) {
        // Named after its task kind, as the stored counts are.
        GameObject& row = world.CreateObject(std::string(kind.name), &card);
        report.BarKinds.emplace_back(kind.name);
        auto& name = MakeLabel(world, row, "TaskName", {375, y}, {270, 40}, std::string(kind.title), kCardWords);
        name.alignment = platform::TextAlign::Left;
        name.color = kInk;
        MakePanel(world, row, "Track", {report.BarLeft + report.BarLength * 0.5f, y}, {report.BarLength, 24}, kBarBack,
                  false);
        GameObject& bar = MakePanel(world, row, "Bar", {report.BarLeft + 2.0f, y}, {4, 24}, kBar, false);
        report.Bars.push_back(*bar.GetComponent<platform::Image>());
        auto& share = MakeLabel(world, row, "ShareText", {1080, y}, {200, 40}, "", kCardWords);
        share.alignment = platform::TextAlign::Left;
        share.color = kInk;
        report.ShareTexts.push_back(share);
        y -= 44.0f;
    }
}

// Over the menu, opaque, its own canvas so that it covers the menu's buttons.
GameObject& BuildReportCard(SceneParts& parts, GameObject& menu) {
    platform::World& world = parts.world;
    GameObject& screen = world.CreateObject("ReportCardScreen", &menu);
    screen.GetTransform().SetPosition({kScreenCentre.x, kScreenCentre.y, 0.0f});
    screen.AddComponent<platform::Canvas>().sortingOrder = 4;
    auto& report = screen.AddComponent<ReportCardScreen>();
    MakePanel(world, screen, "Background", kScreenCentre, kFullScreen * 3.0f, kPaperCream);
    // Everything on one card in the middle, kept together at every window shape.
    GameObject& card = MakePanel(world, screen, "Card", {640, 360}, {1160, 640}, {1.0f, 0.99f, 0.94f, 1.0f});
    AnchorTo(card, kCentre);
    MakeLabel(world, card, "Title", {640, 640}, {600, 64}, "Report card", 52.0f).color = kInk;
    report.DaysWorkedText = MakeLabel(world, card, "DaysWorkedText", {470, 574}, {400, 44}, "", 32.0f);
    report.CareerSalaryText = MakeLabel(world, card, "CareerSalaryText", {830, 574}, {420, 44}, "", 32.0f);
    report.DaysWorkedText->color = report.CareerSalaryText->color = kInk;
    BuildStarsPerDay(world, card, report);
    BuildRightCallsChart(world, card, report);
    // Tall enough for a fingertip on a phone.
    report.BackBtn = MakeButton(world, card, "BackBtn", {170, 630}, {200, 84}, "< Back");
    screen.SetActive(false);
    return screen;
}

void BuildMainMenu(SceneParts& parts) {
    GameObject& screen = MakeScreen(parts.world, "MainMenu", 0, false);
    auto& handler = screen.AddComponent<MainMenuUIHandler>();
    MakeLabel(parts.world, screen, "Title", {640, 560}, {900, 120}, "Schoolday", 88.0f);
    // The buttons stand above the strip along the bottom edge where a notice shows.
    handler.PlayBtn = MakeButton(parts.world, screen, "PlayBtn", {640, 346}, {360, 110}, "Play");
    handler.TeacherBtn = MakeButton(parts.world, screen, "TeacherBtn", {640, 206}, {360, 90}, "Teacher");
    handler.ReportCardBtn = MakeButton(parts.world, screen, "ReportCardBtn", {640, 98}, {360, 84}, "Report card");
    // It stays with the other two at every window shape.
    AnchorTo(handler.ReportCardBtn->GetGameObject(), kCentre);

    GameObject& settingsObject = parts.world.CreateObject("Settings", &screen);
    AnchorTo(settingsObject, kTopRight);
    auto& settings = settingsObject.AddComponent<Settings>();
    // Each shows the state the sound is in: a speaker with its waves, or struck through.
    auto& soundOn = MakeIconButton(parts.world, settingsObject, "SoundONButton", {1200, 650}, SpeakerSprite(true));
    auto& soundOff = MakeIconButton(parts.world, settingsObject, "SoundOFFButton", {1200, 650}, SpeakerSprite(false));
    // Every launch starts with sound on.
    soundOff.GetGameObject().SetActive(false);
    settings.SoundONButton = soundOn.GetGameObject();
    settings.SoundOFFButton = soundOff.GetGameObject();
    soundOn.onClick.AddListener(settings, [](Settings& s) { s.SoundON(); });
    soundOff.onClick.AddListener(settings, [](Settings& s) { s.SoundOFF(); });
    handler.ReportCardScreen = BuildReportCard(parts, screen);
    parts.menu.MainMenu = screen;
}

}  // namespace

GameObject& BuildSplashScreen(platform::World& world) {
    GameObject& screen = MakeScreen(world, "SplashScreen", 0, true);
    screen.AddComponent<SplashScreenHandler>();
    MakePanel(world, screen, "Background", kScreenCentre, kFullScreen, kChalkboardGreen);
    MakeLabel(world, screen, "Title", {640, 400}, {900, 120}, "Schoolday", 96.0f).color = {1, 1, 1, 1};
    MakeLabel(world, screen, "Subtitle", {640, 300}, {900, 60}, "A day in the life of a teacher", 36.0f).color =
        {1, 1, 1, 1};
    return screen;
}

void AddFrontEndScreenSteps(SceneParts& parts, BuildSteps& steps) {
    steps.push_back([&parts] { BuildAgeQuestion(parts); });
    steps.push_back([&parts] { BuildMainMenu(parts); });
}

}  // namespace schoolday::scene
