/*
 * Clamps the chosen and the marked row whenever they are read, since the public options may shrink
 * at any time. Picking a row goes through SetValue, so listeners hear only of a changed index.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace platform {

int Dropdown::Clamped(int index) const {
    const int last = options.empty() ? 0 : static_cast<int>(options.size()) - 1;
    return std::clamp(index, 0, last);
}

void Dropdown::SetValue(int index) {
    const int next = Clamped(index);
    if (next == value) return;
    value = next;
    onValueChanged.Invoke();
}

int Dropdown::Value() const { return Clamped(value); }

void Dropdown::Open() {
    open_ = !options.empty();
    highlighted_ = Value();
}

void Dropdown::MoveHighlight(int rows) { highlighted_ = Clamped(Highlighted() + rows); }

void Dropdown::ChooseHighlighted() { Choose(Highlighted()); }

// Closed before the change is announced, so a listener sees the list shut.
void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

// For a box from y 100 to 140, row 0 spans 60 to 100 and row 1 spans 20 to 60.
Rect Dropdown::OptionRect(int index) const {
    const Rect box = ScreenRect();
    const float row = box.max.y - box.min.y;
    const float top = box.min.y - row * static_cast<float>(index);
    return Rect{{box.min.x, top - row}, {box.max.x, top}};
}

void Dropdown::Reflect(FieldVisitor& v) {
    Widget::Reflect(v);
    Field(v, "options", options);
    Field(v, "value", value);
    // The options were visited first, so this clamps to the new list, without raising
    // onValueChanged.
    value = Clamped(value);
    Field(v, "onValueChanged", onValueChanged);
    bool open = IsOpen();
    Field(v, "open", open);
}

}  // namespace platform
