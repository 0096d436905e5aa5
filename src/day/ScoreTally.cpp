/*
 * Counts right and wrong decisions per task in a component found or added on the level's own
 * object. ScoreDecision files each decision under the level's TasksDone, and a completion screen
 * reads a finished task back with ScoreOf.
 */
#include "day/ScoreTally.h"

#include <algorithm>

#include "day/DecisionMoment.h"
#include "day/TaskKinds.h"
#include "platform/core/GameObject.h"

namespace schoolday {

using Task = LevelManager::GamePlayTaskState;

ScoreTally& ScoreTally::Of(LevelManager& level) {
    platform::GameObject& object = level.GetGameObject();
    if (ScoreTally* tally = object.GetComponent<ScoreTally>()) return *tally;
    return object.AddComponent<ScoreTally>();
}

void ScoreTally::Count(int taskIndex, Task task, bool right) {
    // A decision after the third task still counts for the third.
    TaskScore& score = Tasks[static_cast<std::size_t>(std::clamp(taskIndex, 0, 2))];
    score.Task = task;
    score.Played = true;
    (right ? score.Right : score.Wrong) += 1;
}

// Unlike Count, this does not clamp: -1, or 3 and up, gives an empty score instead of a
// neighbouring task's. Three right and one wrong give a Salary of 2.
TaskScore ScoreTally::ScoreOf(int taskIndex) const {
    if (taskIndex < 0 || taskIndex > 2) return {};
    return Tasks[static_cast<std::size_t>(taskIndex)];
}

int ScoreTally::DayTotal() const {
    int total = 0;
    for (const TaskScore& score : Tasks) total += score.Salary();
    return total;
}

void ScoreDecision(LevelManager& level, bool right) {
    ScoreTally::Of(level).Count(level.TasksDone(), level.CurrentState(), right);
    DecisionMoment(level.CurrentState(), right);
}

std::string_view TaskTitle(Task task) { return KindOf(task).title; }

}  // namespace schoolday
