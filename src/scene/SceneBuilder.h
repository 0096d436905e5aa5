// The authored scene of the game: every long-lived manager, the screens of
// each game state, the scenery and the level templates, with each object
// named after the field that refers to it so paths like "MainMenu/PlayBtn"
// reach it. Runtime::Scene().SetSceneBuilder(BuildGameScene) makes a scene
// reload build it afresh.
#pragma once

#include "platform/core/World.h"

namespace schoolday::scene {

void BuildGameScene(platform::World& world);

}  // namespace schoolday::scene
