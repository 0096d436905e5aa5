// UiSystem: where the screen UI sits on the screen, which widget lies on
// top, and which button a pointer press-and-release clicks.
//
// The UI is authored in units of a 1280x720 reference frame, origin
// bottom-left. The frame is scaled to fit the safe area of the screen whole
// (the screen less the insets of notches and rounded corners, none unless
// SetSafeArea says so). A screen of another shape has room left over; each
// widget's frame is placed in it by its Anchor (the nearest on its object or
// above it): to the centre when it has none, to an edge or corner when its
// anchor says so. A widget as wide as the whole frame spans the whole width
// of the screen, one as tall spans its height (backdrops, dimmers, strips).
// ScreenRectOf gives where a widget lands in pixels; hit testing, drawing and
// automation all go through it. UiToScreen maps a point of the centred frame.
//
// Draw order, shared by the renderer and hit testing: by the sortingOrder of
// the nearest Canvas on the widget's object or above it (none counts as 0),
// then depth-first through World::Roots(), later siblings on top.
//
// A click is a press and a later release (the same frame will do) over the
// same Button, with that button still active, interactable and on top at
// the release. The widget hit may also be one drawn on or beneath the
// button's object (its background, its label): the click goes to the
// nearest Button at or above the widget hit. The pressed button shows as
// Pressed() from the frame of the press for as long as the pointer stays
// down over it.
//
// An open Dropdown's list lies above everything: while it is open a press
// goes to it (a row chooses, anywhere else closes the list) and to nothing
// beneath. The navigation keys work the open list, or open the topmost drop-
// down on screen that nothing covers. Something that comes over an open
// list's box (an ad, a form) closes the list.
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
#include "platform/ui/Dropdown.h"
#include "platform/ui/Widget.h"

namespace platform {

class Canvas;

class UiSystem {
public:
    static constexpr glm::vec2 kReferenceSize{1280.0f, 720.0f};

    UiSystem();

    struct Insets {
        float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    };

    // Sizes below one pixel count as one pixel.
    void SetScreenSize(glm::vec2 pixels);
    glm::vec2 ScreenSize() const { return screen_; }
    // In pixels; negative insets count as none.
    void SetSafeArea(Insets pixels);
    Insets SafeArea() const { return safe_; }
    // UI units to pixels: min(w / 1280, h / 720) of the safe area.
    float Scale() const;
    // A point of the reference frame, placed as an unanchored widget is.
    glm::vec2 UiToScreen(glm::vec2 ui) const;
    glm::vec2 ScreenToUi(glm::vec2 screen) const;
    // A point of the reference frame placed by an anchor point.
    glm::vec2 AnchoredToScreen(glm::vec2 ui, glm::vec2 anchor) const;
    // Where the widget lands on the screen, in pixels.
    Rect ScreenRectOf(const Widget& widget) const;
    // The anchor point that places the widget (the nearest Anchor at or above it).
    static glm::vec2 AnchorOf(const Widget& widget);

    // Active, enabled widgets, bottom first.
    void WidgetsInDrawOrder(World& world, std::vector<Widget*>& out) const;
    // The topmost raycast-target widget containing the point, or null.
    Widget* HitTest(World& world, glm::vec2 screenPoint) const;
    // The Button a hit on `widget` would click: on its object or the nearest above.
    static Button* ButtonFor(Widget* widget);
    static const Button* ButtonFor(const Widget* widget);
    // The button the pointer holds down and is still over, or null.
    const Button* PressedButton() const {
        const Button* button = pressed_.Get();
        return button && button->Pressed() ? button : nullptr;
    }

    // Once a frame, before updates.
    void RoutePointer(World& world, const InputState& input);

    enum class Key { Up, Down, Confirm, Cancel };
    // A navigation key the player pressed; false when no widget wanted it
    // (the caller may then use it for something else).
    bool PressKey(World& world, Key key);
    // Whether the player cannot see the widget at that screen point for
    // something drawn above it: an open drop-down's list (not its own), or a
    // widget that takes the pointer there and is not the widget, its
    // object's or one above that.
    bool Covered(World& world, const Widget& widget, glm::vec2 screenPoint) const;
    // How much of the widget the player sees, 0..1: the share of a grid of
    // points over its rectangle that lie in the window with nothing drawn
    // above them (a widget drawn later that is not the widget's own child,
    // a text only where it has words). The UI is drawn after the 3D scene,
    // so nothing of the scene can hide a widget.
    float SeenFraction(World& world, const Widget& widget, int grid = 12) const;
    // The topmost open drop-down on screen, or null.
    Dropdown* OpenDropdown(World& world) const;
    // Row `index` of a drop-down's list, in pixels.
    Rect OptionScreenRect(const Dropdown& dropdown, int index) const;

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
    // A widget of the active tree and the canvas whose sorting order it takes.
    struct Placed {
        const Canvas* canvas;
        Widget* widget;
    };

    void Collect(GameObject& object, const Canvas* canvas, std::vector<Placed>& out) const;
    glm::vec2 SafeSize() const;
    void ShowPressed(Button* button, bool pressed);
    // The row of the open list under the point, or -1.
    int OptionAt(const Dropdown& dropdown, glm::vec2 screenPoint) const;
    Rect ToScreen(const Rect& ui, glm::vec2 anchor) const;

    glm::vec2 screen_{kReferenceSize};
    Insets safe_;
    Ref<Button> pressed_;
    // A press on a closed drop-down's box, or on an open one's list (with the row).
    Ref<Dropdown> pressedBox_;
    Ref<Dropdown> pressedList_;
    int pressedRow_ = -1;
    // The list the player opened, closed again when something comes over its box.
    Ref<Dropdown> openedList_;
    // Scratch space kept between frames so a steady frame allocates nothing.
    mutable std::vector<Entry> entries_;
    mutable std::vector<Widget*> hits_;
    // The widgets of the active tree, in tree order, and the tree they were
    // collected from: which widgets there are changes only with the tree
    // (World::ShapeVersion), so the walk is made again only then. Their
    // enabled flags and sorting orders are read at every use.
    mutable std::vector<Placed> placed_;
    mutable const World* placedWorld_ = nullptr;
    mutable std::uint64_t placedShape_ = 0;
};

}  // namespace platform
