// DayContent: one authored day, ready for a level template: its three tasks
// in order and the content each of them shows (day/TaskContent.h), pictures
// described but not yet painted (DayPictures paints them when the day's
// level is made).
#pragma once

#include <array>

#include "day/LevelManager.h"
#include "day/TaskContent.h"

namespace schoolday::scene {

struct DayContent : TaskContent {
    int index = 0;  // 0-based, the day's place in the file
    std::array<LevelManager::GamePlayTaskState, 3> tasks{};
};

}  // namespace schoolday::scene
