// The authored scene of the game: every long-lived manager, the screens of
// each game state, the scenery and the level templates, with each object
// named after the field that refers to it so paths like "MainMenu/PlayBtn"
// reach it. The content (days, classes, ad settings) is read once a run and
// handed in; a scene builder that captures it makes a scene reload build
// the scene afresh:
//
//     world.SetSceneBuilder([content](World& w) { BuildGameScene(w, *content); });
#pragma once

#include "platform/core/World.h"

namespace schoolday::scene {

struct GameContent;

void BuildGameScene(platform::World& world, const GameContent& content);

}  // namespace schoolday::scene
