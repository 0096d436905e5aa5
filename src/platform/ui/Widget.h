// Widget: a rectangle of the screen UI (button, text, image, ...). Widgets
// are laid out in UI units of the 1280x720 reference frame, origin
// bottom-left: the object's world position x, y is the widget's centre and
// its lossy scale x, y stretches its size, so a pulsing object pulses its
// rectangle too. UiSystem draws and hit-tests them; a renderer only reads.
//
//     class Badge : public WidgetOf<Badge> {
//     public:
//         static constexpr std::string_view kTypeName = "Badge";
//         void Reflect(FieldVisitor& v) override { Widget::Reflect(v); ... }
//     };
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace platform {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    // Edges included.
    bool Contains(glm::vec2 point) const;
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

class Widget : public Component {
public:
    // UI units at scale 1.
    glm::vec2 size{160.0f, 48.0f};
    // Off: clicks pass through to whatever lies beneath.
    bool raycastTarget = true;

    // In UI units.
    Rect ScreenRect() const;

    void Reflect(FieldVisitor& v) override;
};

template <class Self>
class WidgetOf : public Widget {
public:
    std::string_view TypeName() const override { return Self::kTypeName; }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace platform
