// The question round: for each of the two questions, a calm moment, the
// question screen with its texts and the answer pictures, then the hands go
// up. After the last question the task ends.
#include "day/GameAccess.h"
#include "day/PlayerTurn.h"
#include "day/LevelManager.h"
#include "platform/Runtime.h"
#include "tasks/QuestionAnswerManager.h"
#include "tasks/QuestionsAskScreen.h"

namespace schoolday {

namespace {
constexpr int kQuestionsPerRound = 2;

// Looked up afresh after every wait: the manager goes with its classroom.
QuestionAnswerManager* Manager() { return QuestionAnswerManager::questionAnswerManager.Get(); }
}  // namespace

platform::Routine LevelManager::SetQuestions() {
    if (QuestionNo >= kQuestionsPerRound) {
        if (QuestionAnswerManager* manager = Manager()) manager->raycast = false;
        if (GamePlayCam) {
            auto& tweens = platform::Runtime::Current().Tweens();
            tweens.Move(*GamePlayCam, {2.0f, -5.78f, -14.7f}, 0.1f, platform::Ease::Linear, platform::Space::Local);
            tweens.Rotate(*GamePlayCam, {0.0f, 90.0f, 0.0f}, 0.1f, platform::Ease::InSine, platform::Space::Local);
        }
        EndTask();
        co_return;
    }

    PlayerWatches();
    co_await platform::Seconds(2.0);
    const std::size_t round = static_cast<std::size_t>(QuestionNo);
    if (!Question_Ask || round >= singleQuestions.size()) {
        GetWorld().GetLog().Error("Level " + GetGameObject().Name() + " has no question round " + std::to_string(round));
        co_return;
    }
    platform::GameObject& screen = GetWorld().Instantiate(*Question_Ask, GetGameObject());
    platform::Ref<QuestionsAskScreen> asked = screen.GetComponent<QuestionsAskScreen>();
    if (!asked) co_return;
    const auto& questions = singleQuestions[round].AskTheClassQuestions;
    for (std::size_t k = 0; k < questions.size(); ++k) {
        if (k < asked->AskTheClassQuestions.size() && asked->AskTheClassQuestions[k].QuestionDescription)
            asked->AskTheClassQuestions[k].QuestionDescription->text = questions[k].QuestionsDescription;
        asked->Why = questions[k].Why;
        QuestionAnswerManager* manager = Manager();
        if (!manager) continue;
        // With several questions in a round, the pictures of the last remain.
        for (std::size_t i = 0; i < manager->AnswerSprites.size(); ++i)
            if (manager->AnswerSprites[i] && i < questions[k].AnswerSpritesToChange.size())
                manager->AnswerSprites[i]->sprite = questions[k].AnswerSpritesToChange[i];
    }

    co_await platform::Seconds(1.0);
    if (QuestionAnswerManager* manager = Manager()) manager->ChangeQuestionAnswerState(QuestionAnswerManager::QuestionAnswerState::ShowArrowandTags);
    if (asked) asked->ChooseStudent = true;
    AskPlayer();
}

}  // namespace schoolday
