// MainMenuUIHandler: Play leads to class selection; Teacher leads to the
// teacher selection.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace schoolday {

class MainMenuUIHandler : public platform::ComponentOf<MainMenuUIHandler> {
public:
    static constexpr std::string_view kTypeName = "MainMenuUIHandler";

    platform::Ref<platform::Button> PlayBtn;
    platform::Ref<platform::Button> TeacherBtn;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
};

}  // namespace schoolday
