#include "scene/RaisedHandReach.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace schoolday::scene {

// Every box after the first on the pupil is the reach of the hand.
void RaisedHandReach::Follow() {
    const bool up = GetGameObject().CompareTag(kHandUpTag);
    bool first = true;
    for (const auto& component : GetGameObject().Components()) {
        auto* box = dynamic_cast<platform::BoxCollider*>(component.get());
        if (!box) continue;
        if (!first && box->IsEnabled() != up) box->SetEnabled(up);
        first = false;
    }
}

}  // namespace schoolday::scene
