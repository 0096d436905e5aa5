// AgeSelectionUIHandler: the age question of the first run. Confirming
// records that it was answered and goes on to the main menu; the answer
// itself is neither read nor stored.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace schoolday {

class AgeSelectionUIHandler : public platform::ComponentOf<AgeSelectionUIHandler> {
public:
    static constexpr std::string_view kTypeName = "AgeSelectionUIHandler";

    platform::Ref<platform::Button> ConfirmBtn;
    platform::Ref<platform::Dropdown> AgeSelectionDropDown;

    void Confirm();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace schoolday
