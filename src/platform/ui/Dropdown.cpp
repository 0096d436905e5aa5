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

void Dropdown::Reflect(FieldVisitor& v) {
    Widget::Reflect(v);
    Field(v, "options", options);
    Field(v, "value", value);
    value = Clamped(value);
    Field(v, "onValueChanged", onValueChanged);
}

}  // namespace platform
