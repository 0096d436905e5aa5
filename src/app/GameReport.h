// The game's part of the automation "state" answer: the game state by name,
// and the current day's task driver fields when a day is being played.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace schoolday::app {

void AddGameReport(nlohmann::json& answer);

}  // namespace schoolday::app
