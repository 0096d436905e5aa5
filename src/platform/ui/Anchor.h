// Anchor: keeps a widget, and every widget beneath its object that has no
// anchor of its own, to one point of the screen. A window of another shape
// than 1280x720 has room left over beside (or above and below) the reference
// frame; an anchored widget keeps its authored distance from its point of the
// frame while the frame's point slides to the screen's: (0, 0) holds to the
// bottom-left corner, (1, 1) to the top-right, (0.5, 0.5) (what widgets
// without an anchor get) to the centre. The screen here is the safe area the
// UiSystem was given.
//
//     pauseButton.AddComponent<Anchor>().point = {0.0f, 1.0f};   // top-left
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace platform {

class Anchor : public ComponentOf<Anchor> {
public:
    static constexpr std::string_view kTypeName = "Anchor";
    static constexpr glm::vec2 kCentre{0.5f, 0.5f};

    // 0..1 across the screen from the left, 0..1 up from the bottom.
    glm::vec2 point = kCentre;

    void Reflect(FieldVisitor& v) override { Field(v, "point", point); }
};

}  // namespace platform
