/*
 * Raises and lowers the hands of a class, on the manager's delegate or by direct call, and tracks
 * who holds the right answer. Showing draws random arrows, tags their students and gives the last
 * one drawn the correct picture; hiding lowers the hands but keeps that answer so it can still be
 * judged. WaitForAnswer clears the flags and restores the pictures. It belongs before the next
 * showing, because ShowArrowsandTags does not clear an earlier right student.
 */
#include "tasks/QuestionAnswerController.h"

#include <algorithm>

#include "flow/SceneHelpers.h"
#include "platform/Runtime.h"
#include "tasks/QuestionAnswerManager.h"
#include "tasks/Student.h"
#include "tasks/TaskHost.h"

namespace schoolday {

using platform::GameObject;
using State = QuestionAnswerManager::QuestionAnswerState;

void QuestionAnswerController::OnStart() {
    if (QuestionAnswerManager::questionAnswerManager)
        QuestionAnswerManager::questionAnswerManager->questionAnswerController = this;
    index = platform::Runtime::Current().Rand().Range(0, static_cast<int>(Arrows.size()));
}

// The delegate is static and shared, so the listener is held only between OnEnable and OnDisable.
void QuestionAnswerController::OnEnable() {
    QuestionAnswerManager::OnQuestionAnswerStateDelegate.AddListener(
        *this, [](QuestionAnswerController& c) { c.ChangeQuestionAnswerState(); });
}

void QuestionAnswerController::OnDisable() { QuestionAnswerManager::OnQuestionAnswerStateDelegate.RemoveListeners(*this); }

// Gives null for a number past the end or an empty arrow slot.
GameObject* QuestionAnswerController::StudentOf(std::size_t arrow) const {
    return arrow < Arrows.size() && Arrows[arrow] ? Arrows[arrow]->Parent() : nullptr;
}

void QuestionAnswerController::ChangeQuestionAnswerState() {
    QuestionAnswerManager* manager = QuestionAnswerManager::questionAnswerManager.Get();
    if (!manager) return;
    if (manager->CurrentState == State::HideArrowandTags) {
        HideArrowsandTags();
        HideAnswerSprites();
    } else {
        ShowArrowsandTags();
    }
}

void QuestionAnswerController::ShowArrowsandTags() {
    const int count = static_cast<int>(Arrows.size());
    if (count == 0) return;
    auto& random = platform::Runtime::Current().Rand();
    // One draw per arrow, repeats allowed: with 4 arrows, draws of 2, 0, 2, 1 raise three hands
    // and leave index at 1, which picks the right student below.
    for (int pass = 0; pass < count; ++pass) {
        index = random.Range(0, count);
        SetActive(Arrows[static_cast<std::size_t>(index)], true);
        if (GameObject* student = StudentOf(static_cast<std::size_t>(index))) {
            student->SetTag("QuestionAnswer");
            SetRootMotion(student, false);
            PlayAnimation(student, "Asking Question");
        }
    }
    GameObject* chosen = StudentOf(static_cast<std::size_t>(index));
    auto* record = chosen ? chosen->GetComponent<Student>() : nullptr;
    if (!record) return;
    record->RightAnswer = true;
    if (platform::SpriteRenderer* picture = AnswerPictureOf(*record)) {
        // Remembered so the picture goes back when the answers are cleared.
        const bool covered = std::any_of(coveredPictures_.begin(), coveredPictures_.end(),
                                         [picture](const CoveredPicture& c) { return c.picture.Get() == picture; });
        // Stored only on the first covering; a second showing without a clear in between would
        // otherwise save the correct picture as the original.
        if (!covered) coveredPictures_.push_back({picture, picture->sprite});
        picture->sprite = CorrectPicture();
    }
}

// Question index 0 takes the Q1 picture; any other index, and a missing host too, takes Q2.
CustomModals::Picture QuestionAnswerController::CorrectPicture() const {
    QuestionAnswerManager* manager = QuestionAnswerManager::questionAnswerManager.Get();
    if (!manager) return nullptr;
    TaskHost* host = CurrentTaskHost();
    return host && host->QuestionIndex() == 0 ? manager->CorrectAnswerSprite_Q1 : manager->CorrectAnswerSprite_Q2;
}

platform::SpriteRenderer* QuestionAnswerController::AnswerPictureOf(const Student& student) {
    return student.Answer ? student.Answer->GetComponent<platform::SpriteRenderer>() : nullptr;
}

// Pictures are named after what they show ("text:10", "drawing:apple"), so
// two of one name look the same to the player.
bool QuestionAnswerController::HoldsRightAnswer(const Student& student) const {
    if (student.RightAnswer) return true;
    const platform::SpriteRenderer* picture = AnswerPictureOf(student);
    const CustomModals::Picture correct = CorrectPicture();
    // Stops here when either picture is missing, so that two nulls do not count as a match below.
    if (!picture || !picture->sprite || !correct) return false;
    // Two separate pictures both named "text:10" match by name; two unnamed ones match only if
    // they are the same picture.
    return picture->sprite == correct || (!correct->name.empty() && picture->sprite->name == correct->name);
}

// A renderer may have been destroyed since it was covered, so each handle is checked. Emptying the
// list lets the next showing store fresh originals.
void QuestionAnswerController::RestoreCoveredPictures() {
    for (const CoveredPicture& covered : coveredPictures_)
        if (platform::SpriteRenderer* picture = covered.picture.Get()) picture->sprite = covered.sprite;
    coveredPictures_.clear();
}

// Resets the student of each arrow, not just those with a hand up, so none keeps the
// QuestionAnswer tag that makes a tap count.
void QuestionAnswerController::HideArrowsandTags() {
    SetRootMotion(StudentOf(static_cast<std::size_t>(index)), true);
    for (std::size_t i = 0; i < Arrows.size(); ++i) {
        GameObject* student = StudentOf(i);
        PlayAnimation(student, "Idle Sit");
        SetActive(Arrows[i], false);
        if (student) student->SetTag("WaitForQuestion");
    }
}

void QuestionAnswerController::HideAnswerSprites() {
    QuestionAnswerManager* manager = QuestionAnswerManager::questionAnswerManager.Get();
    if (!manager) return;
    for (auto& picture : manager->AnswerSprites)
        if (picture) picture->GetGameObject().SetActive(false);
}

// The right student's picture goes back with the flag, so nobody is left
// showing the right answer without holding it.
void QuestionAnswerController::WaitForAnswer() {
    RestoreCoveredPictures();
    for (std::size_t i = 0; i < Arrows.size(); ++i)
        if (GameObject* student = StudentOf(i))
            if (auto* record = student->GetComponent<Student>()) record->RightAnswer = false;
}

std::vector<GameObject*> QuestionAnswerController::RaisedHands() const {
    std::vector<GameObject*> raised;
    // Walks the arrows rather than the draws, so an arrow drawn twice adds its student once.
    for (std::size_t i = 0; i < Arrows.size(); ++i)
        if (Arrows[i] && Arrows[i]->ActiveSelf())
            if (GameObject* student = StudentOf(i)) raised.push_back(student);
    return raised;
}

void QuestionAnswerController::Reflect(platform::FieldVisitor& v) {
    Field(v, "Arrows", Arrows);
    Field(v, "index", index);
}

}  // namespace schoolday
