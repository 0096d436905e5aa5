/*
 * Runs a day from spawning its level to handing over to the day-complete screen. SpawnLevel picks
 * a template by the stored day and must come before TapToStartGame, which does nothing without a
 * level. The end of a day arrives through the isLevelComplete flag, which OnUpdate picks up on its
 * next pass. OnStart registers this object with the game manager, which is how CurrentGameplay
 * finds it.
 */
#include "day/GamePlayHandler.h"

#include <string>

#include "day/LevelManager.h"
#include "day/PlayerTurn.h"
#include "day/TaskInstruction.h"
#include "day/TaskKinds.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "platform/Runtime.h"
#include "presentation/SoundManager.h"

namespace schoolday {

using platform::Runtime;

namespace {
constexpr float kPausedTimeScale = 0.00001f;
const glm::vec3 kClassroomCameraStart{4.36f, -5.15f, -14.65f};
}  // namespace

// Days beyond the last template start over from the first: with 5 templates, day index 7 uses 7 %
// 5 = 2. A negative day uses the first template, and -1 means there are none, so the caller must
// check before indexing.
int GamePlayHandler::TemplateIndexForDay(int storedDay, int templateCount) {
    if (templateCount <= 0) return -1;
    if (storedDay < 0) return 0;
    return storedDay % templateCount;
}

void GamePlayHandler::OnStart() {
    if (GameManager::gameManager) GameManager::gameManager->gameplayHandler = this;
    if (PauseBtn)
        PauseBtn->onClick.AddListener(*this, [](GamePlayHandler& h) {
            PlayButtonClick();
            h.Pause();
        });
}

void GamePlayHandler::OnUpdate() {
    HurryOnTap();
    // The flag is cleared before the handling, so one finished day is completed once and not again
    // on every frame.
    if (!isLevelComplete) return;
    isLevelComplete = false;
    ShowLevelComplete();
}

// Only a day in play pauses: a click that lands as the task ends, or on a
// pause button left over a break, changes nothing.
void GamePlayHandler::Pause() {
    if (!GameManager::gameManager || GameManager::gameManager->CurrentState != GameState::GamePlay) return;
    GameManager::gameManager->ChangeGameState(GameState::LevelPaused);
    // The slowed scale stays in force until something sets it again.
    Runtime::Current().Time().SetTimeScale(kPausedTimeScale);
    if (PauseMenu) PauseMenu->SetActive(true);
}

void GamePlayHandler::SpawnLevel() {
    auto& world = GetWorld();
    // One level at a time: a level still standing would be lost otherwise.
    if (SpawnedLevel) world.DestroyImmediate(*SpawnedLevel);

    const int storedDay = GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel);
    // Only the template index wraps; the stored day itself keeps counting.
    const int index = TemplateIndexForDay(storedDay, static_cast<int>(Levels.size()));
    if (index < 0 || !Levels[static_cast<std::size_t>(index)]) {
        world.GetLog().Error("No level template to spawn for day " + std::to_string(storedDay));
        return;
    }
    SpawnedLevel = &world.Instantiate(*Levels[static_cast<std::size_t>(index)]);
    world.GetLog().Error("Spawn Level" + std::to_string(storedDay));
}

// Null both when no level stands and when the spawned object carries no LevelManager.
LevelManager* GamePlayHandler::CurrentSpawnedLevel() const {
    return SpawnedLevel ? SpawnedLevel->GetComponent<LevelManager>() : nullptr;
}

void GamePlayHandler::TapToStartGame() {
    LevelManager* level = CurrentSpawnedLevel();
    if (!level) return;
    // The camera glides to its classroom start only when the first task is not in the hallway. The
    // task kind is read before StartGamePlay, while the level is still waiting to begin.
    if (!KindOf(level->CurrentState()).inHallway && level->GamePlayCam)
        Runtime::Current().Tweens().Move(*level->GamePlayCam, kClassroomCameraStart, 0.5f, platform::Ease::InSine,
                                         platform::Space::Local);
    level->StartGamePlay();
    if (PauseBtn) PauseBtn->GetGameObject().SetActive(true);
}

void GamePlayHandler::ShowLevelComplete() {
    if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(GameState::DayComplete);
    const int unlocked =
        GameConstants::ReturnIntPrefsData(GameConstants::LevelsUnlockedPrefs, GameConstants::TotalLevelsUnlocked);
    // The stored count rises by at most one per call, and only when it is exactly one past
    // GameConstants::CurrentLevel: with CurrentLevel at 4, a count of 5 becomes 6 and any other
    // count stays.
    if (unlocked == GameConstants::CurrentLevel + 1 && GameConstants::TotalLevelsUnlocked < GameConstants::TotalLevelsInGame)
        GameConstants::SavePrefsData(GameConstants::LevelsUnlockedPrefs, unlocked + 1);
}

void GamePlayHandler::GPButtonShow() {
    // Empty slots are skipped, so the list may have gaps.
    for (auto& button : GPButtons)
        if (button) button->SetActive(true);
}

void GamePlayHandler::GPButtonsHide() {
    for (auto& button : GPButtons)
        if (button) button->SetActive(false);
}

void GamePlayHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "GPButtons", GPButtons);
    Field(v, "PauseBtn", PauseBtn);
    Field(v, "PauseMenu", PauseMenu);
    Field(v, "GamePlayStartBtn_Text", GamePlayStartBtn_Text);
    Field(v, "FindCheatersTaskInputController", FindCheatersTaskInputController);
    Field(v, "CrossHair", CrossHair);
    Field(v, "CrossHairFillImage", CrossHairFillImage);
    Field(v, "GetOut_Text", GetOut_Text);
    Field(v, "SpawnedLevel", SpawnedLevel);
    Field(v, "Levels", Levels);
    Field(v, "isLevelComplete", isLevelComplete);
    Field(v, "Environment_DynamicProps", Environment_DynamicProps);
    Field(v, "Environment_StaticProps", Environment_StaticProps);
    Field(v, "Environment_PropsForClassSelection", Environment_PropsForClassSelection);
    Field(v, "ClassRoomWalls", ClassRoomWalls);
    Field(v, "TeacherForClass", TeacherForClass);
    Field(v, "FemaleTeacher", FemaleTeacher);
    Field(v, "MaleTeacher", MaleTeacher);
    Field(v, "TeacherForHall", TeacherForHall);
    Field(v, "FemaleTeacherHall", FemaleTeacherHall);
    Field(v, "MaleTeacherHall", MaleTeacherHall);
    Field(v, "TaskInstruction", TaskInstruction);
}

}  // namespace schoolday
