// The game's part of the automation "state" answer: the game state by name,
// and the current day's task driver fields when a day is being played.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/automation/FieldJson.h"

namespace schoolday::app {

// `levelFields` keeps the task driver's fields from one answer to the next.
void AddGameReport(nlohmann::json& answer, platform::FieldsJsonCache& levelFields);

}  // namespace schoolday::app
