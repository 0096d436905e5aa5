// ScoreTally: the day's scores as the player sees them on the completion
// screens: for each of the day's three tasks its kind, the decisions judged
// right and wrong, and the salary they made. It is kept for display only;
// the level keeps its own `Salary`, and nothing here is stored or paid.
//
// A task screen reports a decision to the level (TaskHost::Decide), which
// moves its `Salary` by one point and hands the decision to ScoreDecision
// to count for the task now being played (the level's `TasksDone()` names it).
#pragma once

#include <array>
#include <string_view>

#include "career/CareerRecord.h"
#include "day/LevelManager.h"
#include "platform/core/Component.h"

namespace schoolday {

struct TaskScore {
    LevelManager::GamePlayTaskState Task = LevelManager::GamePlayTaskState::FindCheater;
    bool Played = false;
    int Right = 0;
    int Wrong = 0;

    // A point for each right decision, one off for each wrong one.
    int Salary() const { return Right - Wrong; }
    // The task as the career record keeps it once collected.
    CareerRecord::FinishedTask ForCareer() const { return {EnumName(Task), Played, Right, Wrong}; }

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "Task", Task);
        Field(v, "Played", Played);
        Field(v, "Right", Right);
        Field(v, "Wrong", Wrong);
    }
};

class ScoreTally : public platform::ComponentOf<ScoreTally> {
public:
    static constexpr std::string_view kTypeName = "ScoreTally";

    std::array<TaskScore, 3> Tasks{};

    // The tally of the level's day, made on first use.
    static ScoreTally& Of(LevelManager& level);

    void Count(int taskIndex, LevelManager::GamePlayTaskState task, bool right);
    // The score of task `taskIndex` (0-2), empty for one not played.
    TaskScore ScoreOf(int taskIndex) const;
    int DayTotal() const;

    void Reflect(platform::FieldVisitor& v) override { Field(v, "Tasks", Tasks); }
};

// One decision of the current task: the tally counts it, and the moment of
// the decision plays.
void ScoreDecision(LevelManager& level, bool right);

// The task's name as the completion screens show it ("Find the cheater").
std::string_view TaskTitle(LevelManager::GamePlayTaskState task);

}  // namespace schoolday
