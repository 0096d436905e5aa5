// QuestionAnswerManager: the hands-state of the question round, the answer
// pictures of the class, and the flag that lets the question screen look
// for taps. Each classroom brings its own, with the day's right pictures.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/SpriteRenderer.h"
#include "tasks/CustomModals.h"

namespace schoolday {

class QuestionAnswerController;

class QuestionAnswerManager : public platform::ComponentOf<QuestionAnswerManager> {
public:
    static constexpr std::string_view kTypeName = "QuestionAnswerManager";

    enum class QuestionAnswerState { ShowArrowandTags = 0, HideArrowandTags = 1 };

    std::vector<platform::Ref<platform::SpriteRenderer>> AnswerSprites;
    CustomModals::Picture CorrectAnswerSprite_Q1;
    CustomModals::Picture CorrectAnswerSprite_Q2;
    QuestionAnswerState CurrentState = QuestionAnswerState::HideArrowandTags;
    QuestionAnswerState PreviousState = QuestionAnswerState::HideArrowandTags;
    platform::Ref<QuestionAnswerController> questionAnswerController;
    bool raycast = false;

    static platform::ActionList OnQuestionAnswerStateDelegate;
    static platform::Ref<QuestionAnswerManager> questionAnswerManager;

    void ChangeQuestionAnswerState(QuestionAnswerState QAstate);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
};

std::string_view EnumName(QuestionAnswerManager::QuestionAnswerState state);

}  // namespace schoolday
