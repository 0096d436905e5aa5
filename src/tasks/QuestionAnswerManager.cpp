/*
 * Holds the hands-state and announces changes to it through a static delegate. Listeners reach the
 * current manager through a static handle, so one manager serves at a time.
 */
#include "tasks/QuestionAnswerManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tasks/QuestionAnswerController.h"

namespace schoolday {

platform::ActionList QuestionAnswerManager::OnQuestionAnswerStateDelegate;
platform::Ref<QuestionAnswerManager> QuestionAnswerManager::questionAnswerManager;

std::string_view EnumName(QuestionAnswerManager::QuestionAnswerState state) {
    return state == QuestionAnswerManager::QuestionAnswerState::ShowArrowandTags ? "ShowArrowandTags"
                                                                                 : "HideArrowandTags";
}

void QuestionAnswerManager::OnCreate() {
    // While the handle still points to a live manager, a newcomer destroys its own object and
    // leaves the handle as it is.
    if (questionAnswerManager) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    questionAnswerManager = this;
}

void QuestionAnswerManager::ChangeQuestionAnswerState(QuestionAnswerState QAstate) {
    // Both states are stored before the broadcast because listeners read CurrentState from the
    // manager. Setting the same state again still notifies them.
    PreviousState = CurrentState;
    CurrentState = QAstate;
    OnQuestionAnswerStateDelegate.Invoke();
}

void QuestionAnswerManager::Reflect(platform::FieldVisitor& v) {
    Field(v, "AnswerSprites", AnswerSprites);
    v.VisitReadOnly("CorrectAnswerSprite_Q1", CustomModals::PictureName(CorrectAnswerSprite_Q1));
    v.VisitReadOnly("CorrectAnswerSprite_Q2", CustomModals::PictureName(CorrectAnswerSprite_Q2));
    Field(v, "CurrentState", CurrentState);
    Field(v, "PreviousState", PreviousState);
    Field(v, "questionAnswerController", questionAnswerController);
    Field(v, "raycast", raycast);
}

}  // namespace schoolday
