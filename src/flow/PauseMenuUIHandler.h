// PauseMenuUIHandler: Resume returns to the task where it was; Home drops the
// day in progress and reloads the game, so the same day is played again.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace schoolday {

class PauseMenuUIHandler : public platform::ComponentOf<PauseMenuUIHandler> {
public:
    static constexpr std::string_view kTypeName = "PauseMenuUIHandler";

    platform::Ref<platform::Button> ResumetBtn;
    platform::Ref<platform::Button> HomeBtn;

    void Resume();
    void Home();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
};

}  // namespace schoolday
