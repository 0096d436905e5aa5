// DayContent: one authored day, ready for a level template: its three tasks
// in order and the content each of them shows, pictures described but not
// yet painted (DayPictures paints them when the day's level is made).
// Lists for tasks the day does not have stay empty.
#pragma once

#include <array>
#include <vector>

#include "day/LevelManager.h"
#include "tasks/CustomModals.h"

namespace schoolday::scene {

struct DayContent {
    int index = 0;  // 0-based, the day's place in the file
    std::array<LevelManager::GamePlayTaskState, 3> tasks{};
    std::vector<CustomModals::SinglePaper> papers, drawings;
    std::vector<CustomModals::SinglePaperWithoutSprites> textPapers;
    std::vector<CustomModals::SingleQuestion> questionRounds;
    // The right answer's picture for the first round and for later rounds.
    CustomModals::Picture correctAnswerQ1, correctAnswerQ2;
    std::vector<CustomModals::SingleStudentHabit> hallway;
};

}  // namespace schoolday::scene
