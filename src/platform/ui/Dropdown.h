// Dropdown: a choice among text options. The chosen index stays within the
// options; choosing a different one raises onValueChanged.
//
// A click (or tap) on the closed box opens it: its options are listed below
// the box, each a row the box's size, above every other widget. A click on
// a row chooses that option and closes the list; a click anywhere else only
// closes it. Keys work on the open list too: MoveHighlight steps the marked
// row, ChooseHighlighted takes it; Close leaves the choice as it was.
// UiSystem routes the pointer and the keys.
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

    // Opening marks the chosen option; a list with no options stays closed.
    void Open();
    void Close() { open_ = false; }
    bool IsOpen() const { return open_ && !options.empty(); }
    // The row the keys have marked, within the options.
    int Highlighted() const { return Clamped(highlighted_); }
    // Steps the marked row, stopping at the first and the last.
    void MoveHighlight(int rows);
    // Takes the marked row and closes.
    void ChooseHighlighted();
    // Takes row `index` (clamped) and closes.
    void Choose(int index);
    // Row `index` of the open list, in UI units: the first right below the box.
    Rect OptionRect(int index) const;

    void Reflect(FieldVisitor& v) override;

protected:
    // A list does not stay open behind a screen that was hidden.
    void OnDisable() override { Close(); }

private:
    int Clamped(int index) const;

    bool open_ = false;
    int highlighted_ = 0;
};

}  // namespace platform
