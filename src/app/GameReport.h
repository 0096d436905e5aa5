// The game's part of the automation "state" answer: the game state by name,
// and the current day's task driver fields when a day is being played.
#pragma once

#include "app/StateReport.h"

namespace schoolday::app {

void AddGameReport(StateReport& report);

}  // namespace schoolday::app
