// Button: a widget that raises onClick when the player presses and releases
// the pointer on it (UiSystem routes the pointer). A button that is not
// interactable, inactive, or covered by another widget takes no click.
//
//     auto& play = menu.AddComponent<Button>();
//     play.onClick.AddListener(menu, [](MainMenu& m) { m.Play(); });
#pragma once

#include "platform/core/ActionList.h"
#include "platform/ui/Widget.h"

namespace platform {

class Button : public WidgetOf<Button> {
public:
    static constexpr std::string_view kTypeName = "Button";

    ActionList onClick;
    bool interactable = true;

    void Reflect(FieldVisitor& v) override {
        Widget::Reflect(v);
        Field(v, "onClick", onClick);
        Field(v, "interactable", interactable);
    }
};

}  // namespace platform
