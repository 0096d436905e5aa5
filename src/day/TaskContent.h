// TaskContent: what a day's tasks show, as the day's data gives it: the
// papers, drawings and text-only papers to mark, the question rounds with
// their answer pictures, and the hallway students with their habits. The
// content readers fill it, the level templates copy it onto the level, and
// each kind's row counts the calls its part of it asks of the player.
// Lists for kinds the day does not have stay empty.
#pragma once

#include <vector>

#include "tasks/CustomModals.h"

namespace schoolday {

struct TaskContent {
    std::vector<CustomModals::SinglePaper> papers, drawings;
    std::vector<CustomModals::SinglePaperWithoutSprites> textPapers;
    std::vector<CustomModals::SingleQuestion> questionRounds;
    // The right answer's picture for the first round and for later rounds.
    CustomModals::Picture correctAnswerQ1, correctAnswerQ2;
    std::vector<CustomModals::SingleStudentHabit> hallway;
};

}  // namespace schoolday
