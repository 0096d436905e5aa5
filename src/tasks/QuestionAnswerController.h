// QuestionAnswerController: raises and lowers the hands of one classroom.
// Raising draws a random group (draws may repeat) and the last drawn student
// holds the right answer, so that student always has a hand up.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace schoolday {

class Student;

class QuestionAnswerController : public platform::ComponentOf<QuestionAnswerController> {
public:
    static constexpr std::string_view kTypeName = "QuestionAnswerController";

    // One per student; each arrow's parent is its student.
    std::vector<platform::Ref<platform::GameObject>> Arrows;

    void ChangeQuestionAnswerState();
    void ShowArrowsandTags();
    void HideArrowsandTags();
    void HideAnswerSprites();
    // Clears every student's right answer.
    void WaitForAnswer();

    int Index() const { return index; }
    // The students whose hands are up now.
    std::vector<platform::GameObject*> RaisedHands() const;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::GameObject* StudentOf(std::size_t arrow) const;
    int index = 0;
};

}  // namespace schoolday
