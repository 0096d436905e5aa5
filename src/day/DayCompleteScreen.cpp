/*
 * Closes a finished day in two steps: Collect writes the results to the career, and OnDisable
 * removes the level and advances the day counter. OnEnable fills the screen from the stored day
 * index and the level's ScoreTally, so the level must still stand while the screen is up. The
 * order matters, because the stars are kept under the finished day's index, which has to be read
 * before the counter moves. The promotion text, the card and the layout all derive from
 * ClassOpenedAfter.
 */
#include "day/DayCompleteScreen.h"

#include <climits>
#include <string>

#include "career/CareerRecord.h"
#include "career/ClassSelectionUIHandler.h"
#include "career/SelectedClassManager.h"
#include "career/StoreManager.h"
#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "day/TaskInstruction.h"
#include "day/LevelManager.h"
#include "day/ScoreTally.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "presentation/SoundManager.h"

namespace schoolday {

// Compares each class's unlock day with the day that follows, so a class with unlock day 5 is
// announced after day index 4. The search starts at 1, so class 0 is never announced, and the
// first match wins if two classes share a day.
int DayCompleteScreen::ClassOpenedAfter(int finishedDay) {
    for (int classIndex = 1; classIndex <= 3; ++classIndex)
        if (ClassSelectionUIHandler::UnlockDay(classIndex) == NextDay(finishedDay)) return classIndex;
    return -1;
}

// Announced on the day that opens the class, so that the promotion and the
// class it brings come together.
std::string_view DayCompleteScreen::PromotionMessageForDay(int finishedDay) {
    switch (ClassOpenedAfter(finishedDay)) {
        case 1: return "Congratulations!! You are Promoted High School Teacher.";
        case 2: return "Congratulations!! You are Promoted College Teacher.";
        case 3: return "Congratulations!! You are Promoted University Teacher.";
        default: return "";
    }
}

// Adds the calls of all tasks before rating, so a task with many calls weighs more than one with
// few: 1 of 1 and 4 of 9 rate as 5 of 10. Saturating sums keep huge counts from wrapping negative.
int DayCompleteScreen::StarsOfDay(const ScoreTally& tally) {
    int right = 0, calls = 0;
    for (const TaskScore& score : tally.Tasks) {
        right = SaturatingAdd(right, score.Right);
        calls = SaturatingAdd(calls, SaturatingAdd(score.Right, score.Wrong));
    }
    return CareerRecord::StarsFor(right, calls);
}

// Adding one to the largest int would be undefined behaviour, so the counter stays there.
int DayCompleteScreen::NextDay(int finishedDay) { return finishedDay == INT_MAX ? INT_MAX : finishedDay + 1; }

void DayCompleteScreen::OnEnable() {
    HideTaskInstruction();
    if (GamePlayHandler* gameplay = CurrentGameplay(); gameplay && gameplay->PauseBtn)
        gameplay->PauseBtn->GetGameObject().SetActive(false);
    const int finishedDay = GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel);
    if (DayText) DayText->text = CareerRecord::DayName(finishedDay);
    ShowPromotion(finishedDay);
    ShowScores();
    if (LevelManager* level = CurrentLevel(); level && Stars) Stars->Show(StarsOfDay(ScoreTally::Of(*level)));
}

void DayCompleteScreen::ShowPromotion(int finishedDay) {
    const std::string_view message = PromotionMessageForDay(finishedDay);
    // An empty message means that no class opens, and this one flag decides the text, the card,
    // the layout and the burst.
    const bool promoted = !message.empty();
    if (promoted && ClassUnlockText) {
        ClassUnlockText->text = std::string(message);
        ClassUnlockText->GetGameObject().SetActive(true);
    }
    if (promoted && ClassOpenText) {
        const int opened = ClassOpenedAfter(finishedDay);
        SelectedClassManager* classes = SelectedClassManager::ClassSelectionManager.Get();
        // Without a class list, or with one too short to hold the opened class, the card still
        // reads "A new class is open!".
        const std::string name = classes && opened < classes->ClassCount() ? classes->ReturnClassName(opened) : "A new class";
        ClassOpenText->text = name + " is open!";
    }
    if (PromotionCard) PromotionCard->SetActive(promoted);
    // Everything on the screen but the promotion card moves with the scores' card.
    if (ScoreCard) {
        // The shift is measured from where the card stands now, so repeated showings do not add
        // up. With the default positions, a promotion moves a card at 640 by 455 - 640 = -185, the
        // next plain day moves it back by 185, and an unchanged layout gives 0.
        const float dx = (promoted ? ScoreCardBesidePromotionX : ScoreCardAloneX) - ScoreCard->GetTransform().Position().x;
        for (platform::GameObject* part : GetGameObject().Children()) {
            // The children move rather than the screen itself, since moving the parent would carry
            // the promotion card along.
            if (dx == 0.0f || part == PromotionCard.Get()) continue;
            platform::Transform& t = part->GetTransform();
            t.SetPosition(t.Position() + glm::vec3(dx, 0.0f, 0.0f));
        }
    }
    if (promoted && PromotionBurst) PromotionBurst->Play();
}

void DayCompleteScreen::ShowScores() {
    LevelManager* level = CurrentLevel();
    if (!level) return;
    const ScoreTally& tally = ScoreTally::Of(*level);
    const auto& planned = level->PlannedTasks();
    // Stops at three lines even if the list holds more, which also bounds the index into the
    // planned tasks.
    for (std::size_t k = 0; k < TaskScores.size() && k < 3; ++k) {
        TaskScore score = tally.ScoreOf(static_cast<int>(k));
        // A task that was not played has no kind of its own in the tally, so its line takes the
        // planned one.
        if (!score.Played) score.Task = planned[k];
        TaskScores[k].Show(score);
    }
    if (DayTotal_Text) DayTotal_Text->text = "Day total: salary " + std::to_string(tally.DayTotal());
}

void DayCompleteScreen::OnStart() {
    if (CollectBtn) CollectBtn->onClick.AddListener(*this, [](DayCompleteScreen& s) { s.Collect(); });
}

// The day is finished: its last task's salary and its stars join the
// career, durable before anything else happens.
void DayCompleteScreen::Collect() {
    PlayButtonClick();
    if (LevelManager* level = CurrentLevel()) {
        const ScoreTally& tally = ScoreTally::Of(*level);
        // Tasks are indexed from 0, so after three finished tasks the last score is at index 2.
        TaskScore last = tally.ScoreOf(level->TasksDone() - 1);
        last.Task = level->CurrentState();
        CareerRecord::AddFinishedTask(last.ForCareer());
        const int finishedDay =
            GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel);
        CareerRecord::KeepDayStars(finishedDay, StarsOfDay(tally));
    }
    // The state changes last, because leaving this screen removes the level that the tally and the
    // task state were read from.
    if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(GameState::ClassSelection);
}

// Runs inside the change to class selection, after that screen has come up
// and read the day counter of the day just finished.
void DayCompleteScreen::OnDisable() {
    if (GamePlayHandler* gameplay = CurrentGameplay())
        if (platform::GameObject* level = gameplay->SpawnedLevelObject()) GetWorld().Destroy(*level);
    if (ClassUnlockText) ClassUnlockText->GetGameObject().SetActive(false);
    if (PromotionCard) PromotionCard->SetActive(false);
    const int unlocked =
        GameConstants::ReturnIntPrefsData(GameConstants::LevelsUnlockedPrefs, GameConstants::TotalLevelsUnlocked);
    // Once the stored unlocked count is above the number of levels in the game, the day counter
    // stays where it is.
    if (unlocked > GameConstants::TotalLevelsInGame) return;
    const int finishedDay = GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel);
    GameConstants::SavePrefsData(GameConstants::CurrentLevelPrefs, NextDay(finishedDay));
    GetWorld().GetLog().Error("Day Complete Screen" +
                              std::to_string(GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, 0)));
}

void DayCompleteScreen::Reflect(platform::FieldVisitor& v) {
    Field(v, "CollectBtn", CollectBtn);
    Field(v, "ClassUnlockText", ClassUnlockText);
    Field(v, "TaskScores", TaskScores);
    Field(v, "DayTotal_Text", DayTotal_Text);
    Field(v, "DayText", DayText);
    Field(v, "Stars", Stars);
    Field(v, "PromotionCard", PromotionCard);
    Field(v, "ClassOpenText", ClassOpenText);
    Field(v, "PromotionBurst", PromotionBurst);
    Field(v, "ScoreCard", ScoreCard);
    Field(v, "ScoreCardAloneX", ScoreCardAloneX);
    Field(v, "ScoreCardBesidePromotionX", ScoreCardBesidePromotionX);
}

}  // namespace schoolday
