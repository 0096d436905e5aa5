#include "scene/RaisedHandReach.h"

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace schoolday::scene {

void RaisedHandReach::Follow() {
    auto* box = GetGameObject().GetComponent<platform::BoxCollider>();
    if (!box) return;
    if (!GetGameObject().CompareTag(kHandUpTag)) {
        box->center = bodyCenter;
        box->size = bodySize;
        return;
    }
    const glm::vec3 low = glm::min(bodyCenter - bodySize * 0.5f, handCenter - handSize * 0.5f);
    const glm::vec3 high = glm::max(bodyCenter + bodySize * 0.5f, handCenter + handSize * 0.5f);
    box->center = (low + high) * 0.5f;
    box->size = high - low;
}

}  // namespace schoolday::scene
