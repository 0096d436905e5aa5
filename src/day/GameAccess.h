// Short ways to what every task reaches: the gameplay controller, the day
// being played, and the figures' animators. All of them tolerate a missing
// piece (between days, after a reload) by returning null or doing nothing.
#pragma once

#include <string_view>

#include "platform/core/GameObject.h"

namespace schoolday {

class GamePlayHandler;
class LevelManager;

GamePlayHandler* CurrentGameplay();
LevelManager* CurrentLevel();
// The pause menu is up. Waits in game time all but stop on their own; a
// check made every frame has to ask this and hold still.
bool DayIsPaused();

// Plays an animation state on the figure's animator, if it has one.
void PlayAnimation(platform::GameObject* figure, std::string_view state);
void SetRootMotion(platform::GameObject* figure, bool on);
void SetActive(platform::GameObject* object, bool active);

template <class T>
void SetActive(const platform::Ref<T>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace schoolday
