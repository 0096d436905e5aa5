/*
 * Derives a widget's rectangle from its size and its object's transform at each call, caching
 * nothing.
 */
#include "platform/ui/Widget.h"

#include <glm/common.hpp>

#include "platform/core/GameObject.h"

namespace platform {

bool Rect::Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// Size 160x48 at scale (-2, 1) gives half (160, 24); without abs, min.x would exceed max.x and
// Contains would reject every point.
Rect Widget::ScreenRect() const {
    const Transform& t = GetGameObject().GetTransform();
    const glm::vec2 centre(t.Position());
    // A mirrored (negative) scale still covers the same area.
    const glm::vec2 half = glm::abs(size * glm::vec2(t.LossyScale())) * 0.5f;
    return Rect{centre - half, centre + half};
}

void Widget::Reflect(FieldVisitor& v) {
    Field(v, "size", size);
    Field(v, "raycastTarget", raycastTarget);
}

}  // namespace platform
