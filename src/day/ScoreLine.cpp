/*
 * Writes one task's score into up to four labels, skipping each one that is not set, so a screen
 * may leave out the task name.
 */
#include "day/ScoreLine.h"

namespace schoolday {

void ScoreLine::Show(const TaskScore& score) const {
    if (TaskName) TaskName->text = std::string(TaskTitle(score.Task));
    if (RightCount) RightCount->text = std::to_string(score.Right) + " right";
    if (WrongCount) WrongCount->text = std::to_string(score.Wrong) + " wrong";
    if (SalaryCount) SalaryCount->text = SalaryText(score.Salary());
}

std::string ScoreLine::SalaryText(int salary) { return "Salary " + std::to_string(salary); }

}  // namespace schoolday
