// The screens between tasks and at the end of a day.
#include "day/DayCompleteScreen.h"
#include "day/TaskCompleteScreen.h"
#include "scene/Figures.h"
#include "scene/SceneParts.h"
#include "scene/UiFactory.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kCard{0.99f, 0.96f, 0.86f, 0.96f};
constexpr glm::vec4 kDotEmpty{0.80f, 0.78f, 0.72f, 1.0f};
constexpr glm::vec4 kDotFilled{0.35f, 0.70f, 0.35f, 1.0f};

void BuildTaskComplete(SceneParts& parts) {
    platform::World& world = parts.world;
    GameObject& screen = MakeScreen(world, "TaskCompleteScreen", 2, false);
    // At the origin, so that the trophy among its parts stands in the world
    // where it is placed; the widgets are placed in screen units regardless.
    screen.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    auto& handler = screen.AddComponent<TaskCompleteScreen>();
    GameObject& card = MakePanel(world, screen, "Card", {640, 380}, {760, 460}, kCard);
    auto& title = MakeLabel(world, screen, "Title", {640, 540}, {700, 90}, "Task complete!", 64.0f);
    GameObject& dots = world.CreateObject("Dots", &screen);
    for (int d = 0; d < 3; ++d)
        MakePanel(world, dots, "Dot", {560.0f + 80.0f * static_cast<float>(d), 420}, {48, 48}, kDotEmpty, false);
    for (int d = 0; d < 2; ++d) {
        GameObject& filled =
            MakePanel(world, dots, "Task_FilledDots", {560.0f + 80.0f * static_cast<float>(d), 420}, {48, 48}, kDotFilled, false);
        filled.SetActive(false);
        handler.Task_FilledDots.push_back(filled);
    }
    handler.CollectBtn = MakeButton(world, screen, "CollectBtn", {640, 250}, {320, 100}, "Next task");
    // The fifth part is a trophy standing in the world before the camera.
    GameObject& trophy = world.CreateObject("TaskTrophy", &screen);
    MakeProp(world, trophy, "Cup", {0.0f, 0.15f, 0.0f}, {0.25f, 0.3f, 0.25f}, {0.98f, 0.78f, 0.2f, 1.0f}, 2);
    handler.TaskUI = {card, title.GetGameObject(), dots, handler.CollectBtn->GetGameObject(), trophy};
    parts.menu.TaskCompleteScreen = screen;
}

void BuildDayComplete(SceneParts& parts) {
    platform::World& world = parts.world;
    GameObject& screen = MakeScreen(world, "DayComplete_Screen", 2, false);
    auto& handler = screen.AddComponent<DayCompleteScreen>();
    MakePanel(world, screen, "Card", {640, 380}, {860, 480}, kCard);
    MakeLabel(world, screen, "Title", {640, 540}, {800, 90}, "Day complete!", 64.0f);
    auto& unlock = MakeLabel(world, screen, "ClassUnlockText", {640, 420}, {800, 110}, "", 36.0f);
    unlock.color = {0.55f, 0.25f, 0.65f, 1.0f};
    unlock.GetGameObject().SetActive(false);
    handler.ClassUnlockText = unlock;
    handler.CollectBtn = MakeButton(world, screen, "CollectBtn", {640, 250}, {320, 100}, "Collect");
    parts.menu.DayComplete_Screen = screen;
}
}  // namespace

void BuildCompletionScreens(SceneParts& parts) {
    BuildTaskComplete(parts);
    BuildDayComplete(parts);
}

}  // namespace schoolday::scene
