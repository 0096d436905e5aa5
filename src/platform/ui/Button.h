// Button: a widget that raises onClick when the player presses and releases
// the pointer on it (UiSystem routes the pointer). A button that is not
// interactable, inactive, or covered by another widget takes no click.
// While the pointer that went down on it is held over it, the button is
// Pressed(), from the very frame of the press, so it can be drawn pushed in.
//
//     auto& play = menu.AddComponent<Button>();
//     play.onClick.AddListener(menu, [](MainMenu& m) { m.Play(); });
#pragma once

#include "platform/core/ActionList.h"
#include "platform/ui/Widget.h"

namespace platform {

class UiSystem;

class Button : public WidgetOf<Button> {
public:
    static constexpr std::string_view kTypeName = "Button";

    ActionList onClick;
    bool interactable = true;

    // Held down by the pointer and still under it; never while not interactable.
    bool Pressed() const { return pressed_ && interactable; }

    void Reflect(FieldVisitor& v) override {
        Widget::Reflect(v);
        Field(v, "onClick", onClick);
        Field(v, "interactable", interactable);
        // Shown, not set: the pointer alone presses a button.
        bool pressed = Pressed();
        Field(v, "pressed", pressed);
    }

private:
    friend class UiSystem;
    bool pressed_ = false;
};

}  // namespace platform
