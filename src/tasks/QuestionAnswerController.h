// QuestionAnswerController: raises and lowers the hands of one classroom.
// Raising draws a random group (draws may repeat) and the last drawn student
// holds the right answer, so that student always has a hand up. The right
// student shows the question's correct picture for as long as they are the
// right one; clearing the answers puts back the picture it covered.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "tasks/CustomModals.h"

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
    // What the player sees decides: the right student, or any student whose
    // picture is the question's correct one.
    bool HoldsRightAnswer(const Student& student) const;
    // The correct picture of the question being asked.
    CustomModals::Picture CorrectPicture() const;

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
    static platform::SpriteRenderer* AnswerPictureOf(const Student& student);
    void RestoreCoveredPictures();
    int index = 0;
    // The pictures now showing the correct answer, with what they showed before.
    struct CoveredPicture {
        platform::Ref<platform::SpriteRenderer> picture;
        CustomModals::Picture sprite;
    };
    std::vector<CoveredPicture> coveredPictures_;
};

}  // namespace schoolday
