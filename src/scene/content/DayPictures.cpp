/*
 * Replaces the described pictures of a newly made level with painted ones, in place. OnCreate
 * handles the level's papers, drawings and question rounds first, then the two right answers kept
 * by the QuestionAnswerManager. The two lookups are independent, so a level without one of these
 * components still gets the other's pictures painted.
 */
#include "scene/content/DayPictures.h"

#include "day/LevelManager.h"
#include "platform/core/GameObject.h"
#include "scene/content/PictureFactory.h"
#include "tasks/QuestionAnswerManager.h"

namespace schoolday::scene {

namespace {
// Both loops go by reference so that the painted picture lands in the stored sheet and not in a
// copy.
void Paint(std::vector<CustomModals::SinglePaper>& sheets) {
    for (CustomModals::SinglePaper& sheet : sheets)
        for (CustomModals::PaperQuestion& question : sheet.paperQuestions)
            question.QuestionImage = PaintPicture(question.QuestionImage);
}
}  // namespace

void DayPictures::OnCreate() {
    if (LevelManager* level = GetComponent<LevelManager>()) {
        Paint(level->paperQuestions);
        Paint(level->drawingPapers);
        for (CustomModals::SingleQuestion& round : level->singleQuestions)
            for (CustomModals::AskTheClassQuestions& question : round.AskTheClassQuestions)
                for (CustomModals::Picture& picture : question.AnswerSpritesToChange) picture = PaintPicture(picture);
    }
    if (auto* answers = GetGameObject().GetComponentInChildren<QuestionAnswerManager>(true)) {
        answers->CorrectAnswerSprite_Q1 = PaintPicture(answers->CorrectAnswerSprite_Q1);
        answers->CorrectAnswerSprite_Q2 = PaintPicture(answers->CorrectAnswerSprite_Q2);
    }
}

}  // namespace schoolday::scene
