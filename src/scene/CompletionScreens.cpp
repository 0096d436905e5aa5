// The screens between tasks and at the end of a day.
#include "day/DayCompleteScreen.h"
#include "day/TaskCompleteScreen.h"
#include "scene/Figures.h"
#include "scene/MarkGlyphs.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kCard{0.99f, 0.96f, 0.86f, 0.96f};
constexpr glm::vec4 kDotEmpty{0.80f, 0.78f, 0.72f, 1.0f};
constexpr glm::vec4 kDotFilled{0.35f, 0.70f, 0.35f, 1.0f};
constexpr glm::vec4 kRight{0.15f, 0.55f, 0.25f, 1.0f};
constexpr glm::vec4 kWrong{0.80f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 kInk{0.15f, 0.15f, 0.20f, 1.0f};

// A count with its mark before it: "(tick) 3 right".
platform::Ref<platform::Text> MarkedCount(platform::World& world, GameObject& parent, const std::string& name,
                                          glm::vec2 centre, float width, float fontSize, Mark mark, glm::vec4 color) {
    // The text box is moved right by 0.6 of the font size so the mark fits in front of it. With
    // width 130, font 30 and centre 610, the mark is centred on 545 and about 33 across, ending
    // near 561, while the box begins at 610 + 18 - 65 = 563. Change one of these factors and the
    // others must follow, or mark and digits will touch.
    auto& label = MakeLabel(world, parent, name, {centre.x + fontSize * 0.6f, centre.y}, {width, fontSize * 1.4f}, "",
                            fontSize);
    label.alignment = platform::TextAlign::Left;
    label.color = color;
    // The mark is a child of the label, so it belongs with the number it explains; its centre is
    // still given in screen units, not as an offset from the label.
    MakeMark(world, label.GetGameObject(), "Mark", {centre.x - width * 0.5f, centre.y}, fontSize * 1.1f, mark, color);
    return label;
}

// One task's line: name (when `named`), right, wrong and salary.
ScoreLine MakeScoreLine(platform::World& world, GameObject& line, float y, bool named) {
    // Two layouts share this function. A named line has to fit four columns across the day's card,
    // so it takes the smaller font and narrower counts; the unnamed one spreads two large counts
    // and leaves TaskName and SalaryCount unset for the caller to deal with.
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
        // Right-aligned, so salaries of different lengths end at the same edge, 965 + 85 = 1050,
        // inside the card's right edge at 1090.
        auto& salary = MakeLabel(world, line, "SalaryCount", {965, y}, {170, 44}, "", font);
        salary.alignment = platform::TextAlign::Right;
        salary.color = kInk;
        score.SalaryCount = salary;
    }
    return score;
}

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
    // Filled dots share the centre and size of the first two empty ones, at x 560 and 640, so
    // switching one on recolours that dot in place. The third dot, at 720, has no filled twin and
    // stays empty. They are pushed from left to right, so index 0 is the leftmost.
    for (int d = 0; d < 2; ++d) {
        GameObject& filled =
            MakePanel(world, dots, "Task_FilledDots", {560.0f + 80.0f * static_cast<float>(d), 475}, {44, 44}, kDotFilled, false);
        filled.SetActive(false);
        handler.Task_FilledDots.push_back(filled);
    }
    GameObject& score = world.CreateObject("Score", &screen);
    handler.Score = MakeScoreLine(world, score, 395, false);
    // An unnamed score line comes back without a salary, so this screen adds its own, larger and
    // centred under the counts. It has to be stored after the assignment to Score above, which
    // replaces the whole line and would wipe it.
    auto& salary = MakeLabel(world, score, "SalaryCount", {640, 325}, {500, 64}, "", 48.0f);
    salary.color = kInk;
    handler.Score.SalaryCount = salary;
    handler.CollectBtn = MakeButton(world, screen, "CollectBtn", {640, 210}, {320, 100}, "Next task");
    // The fifth part is a trophy standing in the world before the camera.
    GameObject& trophy = world.CreateObject("TaskTrophy", &screen);
    MakeProp(world, trophy, "Cup", {0.0f, 0.15f, 0.0f}, {0.25f, 0.3f, 0.25f}, {0.98f, 0.78f, 0.2f, 1.0f},
             platform::PrimitiveMesh::Cylinder);
    // The position in this list matters, as the trophy is counted as the fifth part. The button
    // must already be made, since its reference is followed here to reach its object.
    handler.TaskUI = {card, title.GetGameObject(), dots, handler.CollectBtn->GetGameObject(), trophy, score};
    parts.menu.TaskCompleteScreen = screen;
}

void BuildDayComplete(SceneParts& parts) {
    platform::World& world = parts.world;
    GameObject& screen = MakeScreen(world, "DayComplete_Screen", 2, false);
    auto& handler = screen.AddComponent<DayCompleteScreen>();
    MakePanel(world, screen, "Card", {640, 370}, {900, 620}, kCard);
    MakeLabel(world, screen, "Title", {640, 628}, {800, 80}, "Day complete!", 60.0f);
    auto& unlock = MakeLabel(world, screen, "ClassUnlockText", {640, 545}, {840, 70}, "", 30.0f);
    unlock.color = {0.55f, 0.25f, 0.65f, 1.0f};
    // Starts hidden and without words; the handler keeps the reference, through which it can be
    // filled in and shown.
    unlock.GetGameObject().SetActive(false);
    handler.ClassUnlockText = unlock;
    // Lines go down the card at y 470, 412 and 354, above the total at 270. They are pushed in
    // that order, so the index in TaskScores is the task's place in the day.
    for (int task = 0; task < 3; ++task) {
        GameObject& line = world.CreateObject("TaskScores", &screen);
        handler.TaskScores.push_back(MakeScoreLine(world, line, 470.0f - 58.0f * static_cast<float>(task), true));
    }
    auto& total = MakeLabel(world, screen, "DayTotal_Text", {640, 270}, {800, 60}, "", 40.0f);
    total.color = kInk;
    handler.DayTotal_Text = total;
    handler.CollectBtn = MakeButton(world, screen, "CollectBtn", {640, 150}, {320, 100}, "Collect");
    parts.menu.DayComplete_Screen = screen;
}
}  // namespace

// Both builders store their screen in parts.menu, in separate fields, and neither needs the other
// to have run first.
void BuildCompletionScreens(SceneParts& parts) {
    BuildTaskComplete(parts);
    BuildDayComplete(parts);
}

}  // namespace schoolday::scene
