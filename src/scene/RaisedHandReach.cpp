/*
 * Checks the pupil's tag at start and on every update, switching the box only on a change.
 */
#include "scene/RaisedHandReach.h"

#include "platform/core/GameObject.h"

namespace schoolday::scene {

void RaisedHandReach::Follow() {
    const bool up = GetGameObject().CompareTag(kHandUpTag);
    if (Reach && Reach->IsEnabled() != up) Reach->SetEnabled(up);
}

}  // namespace schoolday::scene
