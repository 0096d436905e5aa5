// TeacherChoiceView: the teacher selection's words over the two figures.
// Each figure carries its name label above its head, following where the
// camera shows it at any window shape, and the chosen one (the stored
// "SelectedCharacter") has its label lit with a tick.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace schoolday {

class TeacherChoiceView : public platform::ComponentOf<TeacherChoiceView> {
public:
    static constexpr std::string_view kTypeName = "TeacherChoiceView";

    platform::Ref<platform::GameObject> FemaleTeacher;
    platform::Ref<platform::GameObject> MaleTeacher;
    // Label backgrounds; each has its name and a tick beneath it.
    platform::Ref<platform::Image> FemaleLabel;
    platform::Ref<platform::Image> MaleLabel;
    platform::Ref<platform::GameObject> FemaleTick;
    platform::Ref<platform::GameObject> MaleTick;
    // How far above the figure's feet the label stands, in metres.
    float LabelHeight = 2.15f;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    void Place(const platform::Ref<platform::GameObject>& figure, const platform::Ref<platform::Image>& label,
               const platform::Ref<platform::GameObject>& tick, bool chosen);
};

}  // namespace schoolday
