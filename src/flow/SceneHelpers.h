// Short ways to what every screen and task does: switch an object on or
// off, play a figure's animation, and ask whether the day is paused. All of
// them tolerate a missing object by doing nothing.
#pragma once

#include <string_view>

#include "platform/core/GameObject.h"

namespace schoolday {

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
