// ClassSelectionUIHandler: the class (job) selection screen. Taking the job
// stores the class for today, enters play, shows the gameplay buttons and
// creates the day's level.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace schoolday {

class ClassSelectionUIHandler : public platform::ComponentOf<ClassSelectionUIHandler> {
public:
    static constexpr std::string_view kTypeName = "ClassSelectionUIHandler";

    platform::Ref<platform::Button> TakeJobBtn;
    // The class on show.
    int CurrentSelectedClass = 0;

    // Takes the job in the class on show; the argument is not used.
    void ClassSelection(int ClassIndex);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;

private:
    void StartTheDay();
};

}  // namespace schoolday
