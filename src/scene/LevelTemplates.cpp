// The level templates, one per authored day of days.json: the
// classroom with its hallway, its cameras, the character groups of every
// task kind and the day's content. A day whose content is broken is left
// out with a logged error naming the file, the day and the field.
#include <memory>

#include "day/LevelManager.h"
#include "day/TaskKinds.h"
#include "platform/log/Log.h"
#include "scene/LevelParts.h"
#include "scene/SceneParts.h"
#include "scene/content/GameContent.h"
#include "scene/content/ContentLoader.h"
#include "scene/content/DayPictures.h"

namespace schoolday::scene {

using platform::GameObject;
using Task = LevelManager::GamePlayTaskState;

namespace {
void SetContent(LevelManager& driver, const DayContent& day) {
    driver.PlanTasks(day.tasks[0], day.tasks[1], day.tasks[2]);
    for (Task t : day.tasks)
        if (const auto flag = KindOf(t).contentFlag) driver.*flag = true;
    driver.paperQuestions = day.papers;
    driver.drawingPapers = day.drawings;
    driver.SinglePaperWithoutSprites = day.textPapers;
    driver.singleQuestions = day.questionRounds;
    driver.singleStudentHabits = day.hallway;
}

// A level template in the making: each piece is its own step, so that no
// step holds up a frame for long.
struct LevelUnderway {
    GameObject* level = nullptr;
    LevelManager* driver = nullptr;
};

void AddLevelSteps(SceneParts& parts, const DayContent& day, BuildSteps& steps) {
    platform::World& world = parts.world;
    auto made = std::make_shared<LevelUnderway>();
    steps.push_back([&parts, &world, &day, made] {
        GameObject& level = world.CreateTemplate("Level_" + std::to_string(day.index + 1));
        made->level = &level;
        made->driver = &level.AddComponent<LevelManager>();
        level.AddComponent<DayPictures>();
        SetContent(*made->driver, day);
        BuildClassroom(world, level, day);
        parts.gameplay.Levels.push_back(level);
    });
    steps.push_back([&world, made] { BuildCameras(world, *made->level, *made->driver); });
    steps.push_back([&world, made] { BuildTestClass(world, *made->level, *made->driver); });
    steps.push_back([&world, &day, made] { BuildSeatedClass(world, *made->level, *made->driver, day); });
    steps.push_back([&world, made] { BuildLine(world, *made->level, *made->driver); });
    steps.push_back([&world, &day, made] { BuildHallway(world, *made->level, *made->driver, day); });
    steps.push_back([&world, made] { BuildTaskScreenTemplates(world, *made->driver); });
}
}  // namespace

void AddLevelTemplateSteps(SceneParts& parts, BuildSteps& steps) {
    steps.push_back([&parts] {
        for (const ContentError& error : parts.content.days.errors) parts.world.GetLog().Error(error.Text());
    });
    for (const DayContent& day : parts.content.days.days) AddLevelSteps(parts, day, steps);
}

}  // namespace schoolday::scene
