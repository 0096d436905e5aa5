// UiSystem: where the screen UI sits on the screen, which widget lies on
// top, and which button a pointer press-and-release clicks.
//
// The UI is authored in units of a 1280x720 reference frame, origin
// bottom-left. The frame is scaled to fit the screen whole and centred, so
// wider or taller screens get bars at the sides or at top and bottom.
//
// Draw order, shared by the renderer and hit testing: by the sortingOrder of
// the nearest Canvas on the widget's object or above it (none counts as 0),
// then depth-first through World::Roots(), later siblings on top.
//
// A click is a press and a later release (the same frame will do) over the
// same Button, with that button still active, interactable and on top at
// the release. The widget hit may also be one drawn on or beneath the
// button's object (its background, its label): the click goes to the
// nearest Button at or above the widget hit.
//
//     ui.SetScreenSize({1920, 1080});
//     ui.RoutePointer(world, input);        // once a frame, before updates
//     std::string why = ui.WhyNotClickable(world, *playButton);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

namespace platform {

class UiSystem {
public:
    static constexpr glm::vec2 kReferenceSize{1280.0f, 720.0f};

    UiSystem();

    // Sizes below one pixel count as one pixel.
    void SetScreenSize(glm::vec2 pixels);
    glm::vec2 ScreenSize() const { return screen_; }
    // UI units to pixels: min(w / 1280, h / 720).
    float Scale() const;
    glm::vec2 UiToScreen(glm::vec2 ui) const;
    glm::vec2 ScreenToUi(glm::vec2 screen) const;

    // Active, enabled widgets, bottom first.
    void WidgetsInDrawOrder(World& world, std::vector<Widget*>& out) const;
    // The topmost raycast-target widget containing the point, or null.
    Widget* HitTest(World& world, glm::vec2 screenPoint) const;
    // The Button a hit on `widget` would click: on its object or the nearest above.
    static Button* ButtonFor(Widget* widget);

    // Once a frame, before updates.
    void RoutePointer(World& world, const InputState& input);

    // Why a click at the centre of the object's button would not reach it:
    // "" when it would, else "inactive", "not a button", "disabled", "not
    // interactable", "not a raycast target", "off screen" or
    // "covered by <path of the widget on top>".
    std::string WhyNotClickable(World& world, const GameObject& object) const;

private:
    struct Entry {
        int order;
        std::uint32_t sequence;
        Widget* widget;
    };

    void Collect(GameObject& object, int order, std::vector<Entry>& out) const;
    glm::vec2 Offset() const;

    glm::vec2 screen_{kReferenceSize};
    Ref<Button> pressed_;
    // Scratch space kept between frames so a steady frame allocates nothing.
    mutable std::vector<Entry> entries_;
    mutable std::vector<Widget*> hits_;
};

}  // namespace platform
