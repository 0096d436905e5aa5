// Short ways to what the day's screens reach: the gameplay controller and
// the day being played. Both return null between days and after a reload.
#pragma once

#include "flow/SceneHelpers.h"

namespace schoolday {

class GamePlayHandler;
class LevelManager;

GamePlayHandler* CurrentGameplay();
LevelManager* CurrentLevel();

}  // namespace schoolday
