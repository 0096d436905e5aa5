// QuestionsAskScreen: one question put to the class. Once the hands are up,
// a tap on a student with a raised hand lets them stand and show an answer;
// the player accepts or rejects it. Rejecting a wrong answer asks again;
// anything else closes the question and prepares the next one.
#pragma once

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace schoolday {

// One question text label of the screen.
struct AskTheClassQuestions {
    platform::Ref<platform::Text> QuestionDescription;
    void Reflect(platform::FieldVisitor& v) { Field(v, "QuestionDescription", QuestionDescription); }
};

class QuestionsAskScreen : public platform::ComponentOf<QuestionsAskScreen> {
public:
    static constexpr std::string_view kTypeName = "QuestionsAskScreen";

    platform::Ref<platform::GameObject> QuestionCanvas;
    std::vector<schoolday::AskTheClassQuestions> AskTheClassQuestions;
    platform::Ref<platform::Button> YesBtn;
    platform::Ref<platform::Button> NoBtn;
    platform::Ref<platform::GameObject> CurrentStudent;
    bool ChooseStudent = false;
    platform::Ref<platform::GameObject> RightAnswer_Text;
    platform::Ref<platform::GameObject> WrongAnswer_Text;
    // Under a wrong verdict: why the call was wrong. Empty until the round
    // sets it; then a line is made from the question's right answer.
    platform::Ref<platform::Text> Why_Text;
    std::string Why;

    // What the band asks once an answer is up; while hands are up it shows
    // the task's own instruction (choose a student).
    static constexpr std::string_view kJudgeStep = "Is the answer right?";

    void YesBtnCalled();
    void NoBtnCalled();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;

private:
    platform::Routine WaitForAnswer();
    platform::Routine WaitForResult();
    platform::Routine WaitForQuestionDestroy();
    // The student a tap in this frame chose, or null.
    platform::GameObject* TappedStudent();
    void Judge(bool right, bool keepAsking);

    bool studentAnswer = false;
    platform::Ray ray{};
    platform::RaycastHit hit{};
};

}  // namespace schoolday
