/*
 * Reads the stored choice every frame and hands each figure's pieces to Place, which colours the
 * label first and then projects a point above the figure through the main camera into UI
 * coordinates. No choice or position is cached here, so a new selection, a moved camera or a
 * resized window shows at the next update.
 */
#include "career/TeacherChoiceView.h"

#include "flow/GameConstants.h"
#include "platform/Runtime.h"
#include "platform/camera/Camera.h"

namespace schoolday {

namespace {
constexpr glm::vec4 kChosen{0.98f, 0.78f, 0.32f, 1.0f};
constexpr glm::vec4 kNotChosen{1.0f, 1.0f, 1.0f, 0.85f};
}  // namespace

void TeacherChoiceView::OnUpdate() {
    // With nothing stored this reads 0, so the female figure is lit; a value other than 0 or 1
    // lights neither.
    const int chosen = platform::Runtime::Current().Store().GetInt(GameConstants::SelectedCharacter, 0);
    Place(FemaleTeacher, FemaleLabel, FemaleTick, chosen == 0);
    Place(MaleTeacher, MaleLabel, MaleTick, chosen == 1);
}

void TeacherChoiceView::Place(const platform::Ref<platform::GameObject>& figure,
                              const platform::Ref<platform::Image>& label, const platform::Ref<platform::GameObject>& tick,
                              bool chosen) {
    if (!figure || !label) return;
    // Colour and tick come before the camera checks, so the choice still shows when the label
    // cannot be placed.
    label->color = chosen ? kChosen : kNotChosen;
    if (tick && tick->ActiveSelf() != chosen) tick->SetActive(chosen);
    platform::Camera* camera = platform::Camera::Main(GetWorld());
    if (!camera) return;
    const platform::UiSystem& ui = platform::Runtime::Current().Ui();
    const glm::vec3 above = figure->GetTransform().Position() + glm::vec3(0.0f, LabelHeight, 0.0f);
    const glm::vec3 onScreen = camera->WorldToScreenPoint(above, ui.ScreenSize());
    // Behind the camera there is nowhere to put it.
    if (onScreen.z <= 0.0f) return;
    const glm::vec2 at = ui.ScreenToUi({onScreen.x, onScreen.y});
    platform::Transform& t = label->GetGameObject().GetTransform();
    if (glm::vec2(t.Position()) != at) t.SetPosition({at.x, at.y, 0.0f});
}

void TeacherChoiceView::Reflect(platform::FieldVisitor& v) {
    Field(v, "FemaleTeacher", FemaleTeacher);
    Field(v, "MaleTeacher", MaleTeacher);
    Field(v, "FemaleLabel", FemaleLabel);
    Field(v, "MaleLabel", MaleLabel);
    Field(v, "FemaleTick", FemaleTick);
    Field(v, "MaleTick", MaleTick);
    Field(v, "LabelHeight", LabelHeight);
}

}  // namespace schoolday
