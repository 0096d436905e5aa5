// TaskCompleteScreen: shown after the first and second task of a day. Its
// dots show progress and its score line what the finished task earned (the
// salary counts up from 0); Collect picks the next task and returns to play.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "career/CareerEarningsToast.h"
#include "day/ScoreLine.h"
#include "platform/ui/Button.h"

namespace schoolday {

class LevelManager;

class TaskCompleteScreen : public platform::ComponentOf<TaskCompleteScreen> {
public:
    static constexpr std::string_view kTypeName = "TaskCompleteScreen";

    platform::Ref<platform::Button> CollectBtn;
    // The parts of the screen, hidden while the next task is prepared.
    std::vector<platform::Ref<platform::GameObject>> TaskUI;
    std::vector<platform::Ref<platform::GameObject>> Task_FilledDots;
    // The finished task's decisions and salary.
    ScoreLine Score;
    // Counts the career earnings up over the next task once Collect adds the salary.
    platform::Ref<CareerEarningsToast> CareerEarnings;

    void UpdateTaskUI();
    void TaskUIShow();
    void TaskUIHide();
    void Collect();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    platform::Routine ReturnToLevelManager();
    void ShowScore(LevelManager& level);
    void AddToCareer(LevelManager& level);
    platform::Routine CountSalaryUpTo(int salary);

    // Set from Collect until the screen has handed back to play: a second
    // click in between must not pick and start yet another task.
    bool collecting_ = false;
};

}  // namespace schoolday
