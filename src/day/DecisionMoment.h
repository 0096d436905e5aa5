// DecisionMoment: what the player sees and hears the moment a call is
// judged: the stamp lands (a tick or a cross), and papers, drawings and
// hallway cases play the right or wrong sound. The question round plays
// its own jingles and a caught cheater its own sound, so they only stamp.
#pragma once

#include "day/LevelManager.h"

namespace schoolday {

void DecisionMoment(LevelManager::GamePlayTaskState task, bool right);

}  // namespace schoolday
