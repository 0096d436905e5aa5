/*
 * Runs the end-of-day screen from its enable to its disable. Enabling reads the stored day counter
 * and the standing level, which supply the promotion text and the scores; Collect only asks for
 * the change to class selection. The lasting work waits for disabling, which destroys the level
 * and then advances the counter. The scores therefore have to be read while the screen is coming
 * up, because their source is gone once it closes.
 */
#include "day/DayCompleteScreen.h"

#include <climits>
#include <string>

#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "day/TaskInstruction.h"
#include "day/LevelManager.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "presentation/SoundManager.h"

namespace schoolday {

// Days count from 0, so 4 is the fifth day. The match is exact: when the templates come round
// again the counter keeps growing, so a promotion is not announced a second time.
std::string_view DayCompleteScreen::PromotionMessageForDay(int finishedDay) {
    switch (finishedDay) {
        case 4: return "Congratulations!! You are Promoted High School Teacher.";
        case 9: return "Congratulations!! You are Promoted College Teacher.";
        case 14: return "Congratulations!! You are Promoted University Teacher.";
        default: return "";
    }
}

// The limit is tested before adding, because overflowing a signed int is undefined behaviour.
int DayCompleteScreen::NextDay(int finishedDay) { return finishedDay == INT_MAX ? INT_MAX : finishedDay + 1; }

void DayCompleteScreen::OnEnable() {
    HideTaskInstruction();
    if (GamePlayHandler* gameplay = CurrentGameplay(); gameplay && gameplay->PauseBtn)
        gameplay->PauseBtn->GetGameObject().SetActive(false);
    // Still the day just played: the counter moves on only in OnDisable.
    const int finishedDay = GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel);
    const std::string_view message = PromotionMessageForDay(finishedDay);
    if (!message.empty() && ClassUnlockText) {
        ClassUnlockText->text = std::string(message);
        ClassUnlockText->GetGameObject().SetActive(true);
    }
    ShowScores();
}

void DayCompleteScreen::ShowScores() {
    LevelManager* level = CurrentLevel();
    if (!level) return;
    const ScoreTally& tally = ScoreTally::Of(*level);
    const LevelManager::GamePlayTaskState planned[] = {level->Task1, level->Task2, level->Task3};
    for (std::size_t k = 0; k < TaskScores.size() && k < 3; ++k) {
        TaskScore score = tally.ScoreOf(static_cast<int>(k));
        // A task that was not played takes its kind from the day's plan, so its line is still
        // given the right task to show.
        if (!score.Played) score.Task = planned[k];
        TaskScores[k].Show(score);
    }
    if (DayTotal_Text) DayTotal_Text->text = "Day total: salary " + std::to_string(tally.DayTotal());
}

void DayCompleteScreen::OnStart() {
    if (CollectBtn)
        CollectBtn->onClick.AddListener(*this, [](DayCompleteScreen&) {
            PlayButtonClick();
            if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(GameState::ClassSelection);
        });
}

// Runs inside the change to class selection, after that screen has come up
// and read the day counter of the day just finished.
void DayCompleteScreen::OnDisable() {
    // Destroying the level here also ends what CurrentLevel can offer, so anything that needs the
    // tally has to run earlier.
    if (GamePlayHandler* gameplay = CurrentGameplay())
        if (platform::GameObject* level = gameplay->SpawnedLevelObject()) GetWorld().Destroy(*level);
    if (ClassUnlockText) ClassUnlockText->GetGameObject().SetActive(false);
    const int unlocked =
        GameConstants::ReturnIntPrefsData(GameConstants::LevelsUnlockedPrefs, GameConstants::TotalLevelsUnlocked);
    // Past this limit the counter stays where it is; the level and the promotion text have already
    // been dealt with above.
    if (unlocked > GameConstants::TotalLevelsInGame) return;
    const int finishedDay = GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel);
    // After day 4 this stores 5, which is what the next SpawnLevel reads.
    GameConstants::SavePrefsData(GameConstants::CurrentLevelPrefs, NextDay(finishedDay));
    GetWorld().GetLog().Error("Day Complete Screen" +
                              std::to_string(GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, 0)));
}

void DayCompleteScreen::Reflect(platform::FieldVisitor& v) {
    Field(v, "CollectBtn", CollectBtn);
    Field(v, "ClassUnlockText", ClassUnlockText);
    Field(v, "TaskScores", TaskScores);
    Field(v, "DayTotal_Text", DayTotal_Text);
}

}  // namespace schoolday
