// ScoreLine: the labels that show one task's score on a completion screen:
// the task's name (optional), its right and wrong decisions and its salary.
#pragma once

#include <string>

#include "day/ScoreTally.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace schoolday {

struct ScoreLine {
    platform::Ref<platform::Text> TaskName;
    platform::Ref<platform::Text> RightCount;
    platform::Ref<platform::Text> WrongCount;
    platform::Ref<platform::Text> SalaryCount;

    void Show(const TaskScore& score) const;
    // "Salary 3", "Salary -1".
    static std::string SalaryText(int salary);

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "TaskName", TaskName);
        Field(v, "RightCount", RightCount);
        Field(v, "WrongCount", WrongCount);
        Field(v, "SalaryCount", SalaryCount);
    }
};

}  // namespace schoolday
