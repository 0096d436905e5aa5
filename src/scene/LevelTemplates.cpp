// The level templates, one per authored day: the classroom with its hallway,
// its cameras and the character groups of each task kind.
#include "day/LevelManager.h"
#include "scene/SceneParts.h"

namespace schoolday::scene {

using platform::GameObject;
using Task = LevelManager::GamePlayTaskState;

namespace {
struct DayPlan {
    Task task1, task2, task3;
};

GameObject& BuildLevel(SceneParts& parts, int day, const DayPlan& plan) {
    platform::World& world = parts.world;
    GameObject& level = world.CreateTemplate("Level_" + std::to_string(day + 1));
    auto& driver = level.AddComponent<LevelManager>();
    driver.CurrentState = plan.task1;
    driver.Task1 = plan.task1;
    driver.Task2 = plan.task2;
    driver.Task3 = plan.task3;
    for (Task t : {plan.task1, plan.task2, plan.task3}) {
        driver.FindCheaters |= t == Task::FindCheater;
        driver.HallMonitor |= t == Task::HallMonitor;
        driver.ContainPaper |= t == Task::CheckPapers;
        driver.ContainDrawing |= t == Task::CheckDrawing;
        driver.ContainQuestion |= t == Task::AskQuestions;
        driver.ContainPaperWithoutSprites |= t == Task::CheckPapersWithoutSprites;
    }

    GameObject& classCam = world.CreateObject("GamePlayCam", &level);
    classCam.GetTransform().SetLocalPosition({2.0f, -5.78f, -14.7f});
    classCam.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    driver.GamePlayCam = classCam;
    GameObject& hallCam = world.CreateObject("HallCam", &level);
    hallCam.GetTransform().SetLocalPosition({7.6f, -5.2f, 4.0f});
    driver.HallCam = hallCam;

    driver.Character_SitChairs = world.CreateObject("Character_SitChairs", &level);
    driver.Characters_StandinLine = world.CreateObject("Characters_StandinLine", &level);
    driver.Characters_Sit_FindCheater = world.CreateObject("Characters_Sit_FindCheater", &level);
    driver.Characters_Stand_HallMonitor = world.CreateObject("Characters_Stand_HallMonitor", &level);
    for (const auto* group : {&driver.Character_SitChairs, &driver.Characters_StandinLine,
                              &driver.Characters_Sit_FindCheater, &driver.Characters_Stand_HallMonitor})
        (*group)->SetActive(false);
    return level;
}
}  // namespace

void BuildLevelTemplates(SceneParts& parts) {
    static const DayPlan kDays[] = {
        {Task::FindCheater, Task::CheckPapers, Task::HallMonitor},
        {Task::CheckDrawing, Task::AskQuestions, Task::CheckPapersWithoutSprites},
        {Task::HallMonitor, Task::FindCheater, Task::CheckDrawing},
    };
    for (int day = 0; day < 3; ++day) parts.gameplay.Levels.push_back(BuildLevel(parts, day, kDays[day]));
}

}  // namespace schoolday::scene
