// The level templates, one per authored day of days.json: the
// classroom with its hallway, its cameras, the character groups of every
// task kind and the day's content. A day whose content is broken is left
// out with a logged error naming the file, the day and the field.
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

GameObject& BuildLevel(SceneParts& parts, const DayContent& day) {
    platform::World& world = parts.world;
    GameObject& level = world.CreateTemplate("Level_" + std::to_string(day.index + 1));
    auto& driver = level.AddComponent<LevelManager>();
    level.AddComponent<DayPictures>();
    SetContent(driver, day);
    BuildClassroom(world, level, day);
    BuildCameras(world, level, driver);
    BuildTestClass(world, level, driver);
    BuildSeatedClass(world, level, driver, day);
    BuildLine(world, level, driver);
    BuildHallway(world, level, driver, day);
    BuildTaskScreenTemplates(world, driver);
    return level;
}
}  // namespace

void BuildLevelTemplates(SceneParts& parts) {
    const LoadedContent& days = parts.content.days;
    for (const ContentError& error : days.errors) parts.world.GetLog().Error(error.Text());
    for (const DayContent& day : days.days) parts.gameplay.Levels.push_back(BuildLevel(parts, day));
}

}  // namespace schoolday::scene
