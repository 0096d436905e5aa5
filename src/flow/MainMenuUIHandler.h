// MainMenuUIHandler: Play leads to class selection; Teacher leads to the
// teacher selection; Report card opens the report card over the menu.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace schoolday {

class MainMenuUIHandler : public platform::ComponentOf<MainMenuUIHandler> {
public:
    static constexpr std::string_view kTypeName = "MainMenuUIHandler";

    platform::Ref<platform::Button> PlayBtn;
    platform::Ref<platform::Button> TeacherBtn;
    platform::Ref<platform::Button> ReportCardBtn;
    platform::Ref<platform::GameObject> ReportCardScreen;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
};

}  // namespace schoolday
