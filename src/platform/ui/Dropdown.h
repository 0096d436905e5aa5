// Dropdown: a choice among text options. The chosen index stays within the
// options; choosing a different one raises onValueChanged.
//
//     auto& grade = form.AddComponent<Dropdown>();
//     grade.options = {"Grade 1", "Grade 2"};
//     grade.onValueChanged.AddListener(form, [](Form& f) { f.Refresh(); });
//     grade.SetValue(1);
#pragma once

#include <string>
#include <vector>

#include "platform/core/ActionList.h"
#include "platform/ui/Widget.h"

namespace platform {

class Dropdown : public WidgetOf<Dropdown> {
public:
    static constexpr std::string_view kTypeName = "Dropdown";

    std::vector<std::string> options;
    // Index into options; set it through SetValue to keep it in range.
    int value = 0;
    ActionList onValueChanged;

    // Clamps to the options (0 when there are none); raises onValueChanged
    // when the index changes.
    void SetValue(int index);
    // The index clamped to the current options, in case they shrank.
    int Value() const;

    void Reflect(FieldVisitor& v) override;

private:
    int Clamped(int index) const;
};

}  // namespace platform
