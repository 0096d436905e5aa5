// The screens between tasks and at the end of a day. Each stands on an
// opaque card kept to the middle of the window, its title and button
// within the card at every window shape.
#include "day/DayCompleteScreen.h"
#include "day/TaskCompleteScreen.h"
#include "presentation/RewardBurst.h"
#include "presentation/StarRow.h"
#include "scene/Figures.h"
#include "scene/MarkGlyphs.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"
#include "scene/UiIcons.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kCard{0.99f, 0.96f, 0.86f, 1.0f};
constexpr glm::vec4 kPromotionCard{0.93f, 0.88f, 0.98f, 1.0f};
constexpr glm::vec4 kDotEmpty{0.80f, 0.78f, 0.72f, 1.0f};
constexpr glm::vec4 kDotFilled{0.35f, 0.70f, 0.35f, 1.0f};
constexpr glm::vec4 kRight{0.15f, 0.55f, 0.25f, 1.0f};
constexpr glm::vec4 kWrong{0.80f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 kInk{0.15f, 0.15f, 0.20f, 1.0f};
constexpr glm::vec4 kPurple{0.45f, 0.20f, 0.60f, 1.0f};
constexpr glm::vec4 kStarGold{0.98f, 0.76f, 0.15f, 1.0f};
constexpr glm::vec4 kStarEmpty{0.82f, 0.80f, 0.74f, 1.0f};
constexpr glm::vec4 kConfetti[] = {{0.95f, 0.35f, 0.35f, 1}, {0.35f, 0.65f, 0.95f, 1}, {0.98f, 0.80f, 0.20f, 1},
                                   {0.40f, 0.80f, 0.45f, 1}, {0.75f, 0.45f, 0.90f, 1}};

// The screen's widgets keep to its middle, with the card, whatever the
// window's shape; none keeps to an edge.
void KeepToTheMiddle(GameObject& screen) {
    // Just the screen's direct children that exist at this moment are visited, so both builders
    // call this after their last part is made; a widget put on the screen later would miss it.
    for (GameObject* part : screen.Children()) AnchorTo(*part, kCentre);
}

// Small pieces of confetti (or stars) thrown out from `centre`.
RewardBurst& MakeBurst(platform::World& world, GameObject& parent, const std::string& name, glm::vec2 centre,
                       int pieces, float spread, bool stars) {
    // All the pieces are made up front, hidden and stacked on `centre`, and the component gets
    // them in order through Pieces.
    GameObject& object = world.CreateObject(name, &parent);
    object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    auto& burst = object.AddComponent<RewardBurst>();
    burst.Spread = spread;
    for (int i = 0; i < pieces; ++i) {
        GameObject& piece = world.CreateObject("Piece", &object);
        piece.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        auto& image = piece.AddComponent<platform::Image>();
        image.size = stars ? glm::vec2(26, 26) : glm::vec2(14, 9);
        // The 5 is the length of kConfetti and has to follow it. The colours come round in turn:
        // piece 5 is red again, and piece 27, the last of the promotion's 28, takes 27 % 5 = 2,
        // the yellow.
        image.color = stars ? kStarGold : kConfetti[i % 5];
        if (stars) image.sprite = StarSprite();
        // A piece in flight over a button must not take the tap meant for the button.
        image.raycastTarget = false;
        piece.SetActive(false);
        burst.Pieces.push_back(image);
    }
    return burst;
}

// A count with its mark before it: "(tick) 3 right".
platform::Ref<platform::Text> MarkedCount(platform::World& world, GameObject& parent, const std::string& name,
                                          glm::vec2 centre, float width, float fontSize, Mark mark, glm::vec4 color) {
    // The label moves right by 0.6 of the font size to leave room for the mark, whose middle sits
    // on the left end of the unshifted box. With centre 610, width 130 and font 30 the label runs
    // from 563 to 693 and the mark, 33 wide, from 528.5 to 561.5, so the two just clear each
    // other.
    auto& label = MakeLabel(world, parent, name, {centre.x + fontSize * 0.6f, centre.y}, {width, fontSize * 1.4f}, "",
                            fontSize);
    label.alignment = platform::TextAlign::Left;
    label.color = color;
    // Hung under the label, so the mark hides and shows along with its count.
    MakeMark(world, label.GetGameObject(), "Mark", {centre.x - width * 0.5f, centre.y}, fontSize * 1.1f, mark, color);
    return label;
}

// One task's line: name (when `named`), right, wrong and salary.
ScoreLine MakeScoreLine(platform::World& world, GameObject& line, float y, bool named) {
    // A named line has four columns to fit and takes the smaller type. An unnamed one comes back
    // with TaskName and SalaryCount unset, and its caller supplies the salary.
    const float font = named ? 30.0f : 38.0f;
    ScoreLine score;
    if (named) {
        auto& name = MakeLabel(world, line, "TaskName", {385, y}, {300, 44}, "", font);
        name.alignment = platform::TextAlign::Left;
        name.color = kInk;
        score.TaskName = name;
    }
    const float rightX = named ? 610.0f : 560.0f;
    const float wrongX = named ? 780.0f : 760.0f;
    score.RightCount = MarkedCount(world, line, "RightCount", {rightX, y}, named ? 130.0f : 170.0f, font, Mark::Tick, kRight);
    score.WrongCount = MarkedCount(world, line, "WrongCount", {wrongX, y}, named ? 130.0f : 170.0f, font, Mark::Cross, kWrong);
    if (named) {
        // Right-aligned, so amounts of different lengths end at the same x on each line, 965 + 85
        // = 1050, inside the score card's edge at 1065.
        auto& salary = MakeLabel(world, line, "SalaryCount", {965, y}, {170, 44}, "", font);
        salary.alignment = platform::TextAlign::Right;
        salary.color = kInk;
        score.SalaryCount = salary;
    }
    return score;
}

// The component is added first and its references are filled in as the parts come into being.
// Anchoring waits until the last part exists, and the menu is given the screen at the very end.
void BuildTaskComplete(SceneParts& parts) {
    platform::World& world = parts.world;
    GameObject& screen = MakeScreen(world, "TaskCompleteScreen", 2, false);
    // At the origin, so that the trophy among its parts stands in the world
    // where it is placed; the widgets are placed in screen units regardless.
    screen.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    auto& handler = screen.AddComponent<TaskCompleteScreen>();
    GameObject& card = MakePanel(world, screen, "Card", {640, 380}, {760, 500}, kCard);
    auto& title = MakeLabel(world, screen, "Title", {640, 565}, {700, 90}, "Task complete!", 64.0f);
    GameObject& dots = world.CreateObject("Dots", &screen);
    for (int d = 0; d < 3; ++d)
        MakePanel(world, dots, "Dot", {560.0f + 80.0f * static_cast<float>(d), 475}, {44, 44}, kDotEmpty, false);
    // The filled dots lie exactly over the first two empty ones, at x 560 and 640, and start
    // hidden; the third place, 720, has no filled twin. Task_FilledDots runs left to right, so its
    // index is the dot's place.
    for (int d = 0; d < 2; ++d) {
        GameObject& filled =
            MakePanel(world, dots, "Task_FilledDots", {560.0f + 80.0f * static_cast<float>(d), 475}, {44, 44}, kDotFilled, false);
        filled.SetActive(false);
        handler.Task_FilledDots.push_back(filled);
    }
    GameObject& score = world.CreateObject("Score", &screen);
    handler.Score = MakeScoreLine(world, score, 395, false);
    auto& salary = MakeLabel(world, score, "SalaryCount", {640, 325}, {500, 64}, "", 48.0f);
    salary.color = kInk;
    // This has to come after the whole of Score is assigned: the unnamed line leaves SalaryCount
    // unset, and assigning Score later would wipe out the label stored here.
    handler.Score.SalaryCount = salary;
    handler.CollectBtn = MakeButton(world, screen, "CollectBtn", {640, 210}, {320, 100}, "Next task");
    // The fifth part is a trophy standing in the world before the camera.
    GameObject& trophy = world.CreateObject("TaskTrophy", &screen);
    // Centred at half its own height of 0.3, so the foot of the cup is at the trophy's origin.
    MakeProp(world, trophy, "Cup", {0.0f, 0.15f, 0.0f}, {0.25f, 0.3f, 0.25f}, {0.98f, 0.78f, 0.2f, 1.0f},
             platform::PrimitiveMesh::Cylinder);
    // Keep the trophy fifth in this list. `dots` and `score` go in as parents, so one entry covers
    // all five dots and another both counts with the salary.
    handler.TaskUI = {card, title.GetGameObject(), dots, handler.CollectBtn->GetGameObject(), trophy, score};
    KeepToTheMiddle(screen);
    parts.menu.TaskCompleteScreen = screen;
}

// Three star outlines, the earned ones filled in over them.
void BuildDayStars(platform::World& world, GameObject& screen, DayCompleteScreen& handler, float y) {
    // The places are 560, 640 and 720, even about the screen's middle. Filled holds the hidden
    // gold stars from left to right, so showing its first two entries gives a score of two stars.
    GameObject& row = world.CreateObject("Stars", &screen);
    auto& stars = row.AddComponent<StarRow>();
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{560.0f + 80.0f * static_cast<float>(i), y};
        MakePanel(world, row, "StarSlot", at, {64, 64}, kStarEmpty, false).GetComponent<platform::Image>()->sprite =
            StarSprite();
        GameObject& filled = MakePanel(world, row, "Star", at, {64, 64}, kStarGold, false);
        filled.GetComponent<platform::Image>()->sprite = StarSprite();
        filled.SetActive(false);
        stars.Filled.push_back(filled);
    }
    stars.Burst = MakeBurst(world, row, "StarBurst", {640, y}, 10, 150.0f, true);
    handler.Stars = stars;
}

// The promotion's own card, beside the scores: the class that opened, the
// promotion, and confetti.
void BuildPromotionCard(platform::World& world, GameObject& screen, DayCompleteScreen& handler) {
    // The texts, badge and confetti all hang under this one card, so switching it off hides the
    // whole promotion together.
    GameObject& card = MakePanel(world, screen, "PromotionCard", {1070, 370}, {340, 480}, kPromotionCard);
    auto& open = MakeLabel(world, card, "ClassOpenText", {1070, 520}, {300, 110}, "", 40.0f);
    open.color = kPurple;
    handler.ClassOpenText = open;
    MakePanel(world, card, "Badge", {1070, 400}, {110, 110}, kStarGold, false).GetComponent<platform::Image>()->sprite =
        StarSprite();
    auto& unlock = MakeLabel(world, card, "ClassUnlockText", {1070, 250}, {300, 150}, "", 28.0f);
    unlock.color = kInk;
    // Hidden in its own right as well as through the card: showing the card does not bring this
    // text up, it has to be switched on separately.
    unlock.GetGameObject().SetActive(false);
    handler.ClassUnlockText = unlock;
    handler.PromotionBurst = MakeBurst(world, card, "Confetti", {1070, 430}, 28, 260.0f, false);
    card.SetActive(false);
    handler.PromotionCard = card;
}

// Works like the task screen, with three named lines instead of one, and helpers for the stars and
// the promotion. The helpers hang their parts on the same screen, so they have to run before
// KeepToTheMiddle.
void BuildDayComplete(SceneParts& parts) {
    platform::World& world = parts.world;
    GameObject& screen = MakeScreen(world, "DayComplete_Screen", 2, false);
    auto& handler = screen.AddComponent<DayCompleteScreen>();
    GameObject& card = MakePanel(world, screen, "Card", {640, 360}, {850, 640}, kCard);
    handler.ScoreCard = card;
    // Alone, the 850 wide card spans 215 to 1065, which would overlap the promotion card, whose
    // left edge is at 1070 - 170 = 900. At 455 it spans 30 to 880 and leaves a gap of 20. A change
    // to either card's width has to be carried into these two numbers.
    handler.ScoreCardAloneX = 640.0f;
    handler.ScoreCardBesidePromotionX = 455.0f;
    MakeLabel(world, screen, "Title", {640, 632}, {760, 70}, "Day complete!", 56.0f);
    auto& day = MakeLabel(world, screen, "DayText", {640, 578}, {600, 44}, "", 32.0f);
    day.color = kInk;
    handler.DayText = day;
    BuildDayStars(world, screen, handler, 510);
    // The lines step down by 56, to y = 430, 374 and 318, which keeps the last one clear of the
    // total at 245. Entry i of TaskScores is the line of task i.
    for (int task = 0; task < 3; ++task) {
        GameObject& line = world.CreateObject("TaskScores", &screen);
        handler.TaskScores.push_back(MakeScoreLine(world, line, 430.0f - 56.0f * static_cast<float>(task), true));
    }
    auto& total = MakeLabel(world, screen, "DayTotal_Text", {640, 245}, {760, 56}, "", 38.0f);
    total.color = kInk;
    handler.DayTotal_Text = total;
    handler.CollectBtn = MakeButton(world, screen, "CollectBtn", {640, 130}, {320, 100}, "Collect");
    BuildPromotionCard(world, screen, handler);
    KeepToTheMiddle(screen);
    parts.menu.DayComplete_Screen = screen;
}
}  // namespace

// Neither build reads anything the other made; each leaves its screen in its own field of the
// menu.
void BuildCompletionScreens(SceneParts& parts) {
    BuildTaskComplete(parts);
    BuildDayComplete(parts);
}

}  // namespace schoolday::scene
