// GamePlayHandler: the controller of the gameplay screen. It creates the
// day's level from the stored day counter and gives everyone access to it,
// starts the first task on the tap to start, pauses, and declares the day
// complete. It also holds the shared scene objects that the tasks switch:
// teacher figures, scenery, the cross-hair, start prompts and buttons.
#pragma once

#include <vector>

#include "flow/GameplayScreen.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace schoolday {

class LevelManager;
class TaskInstruction;

class GamePlayHandler : public platform::ComponentOf<GamePlayHandler>, public GameplayScreen {
public:
    static constexpr std::string_view kTypeName = "GamePlayHandler";
    using ObjectRef = platform::Ref<platform::GameObject>;

    std::vector<ObjectRef> GPButtons;
    platform::Ref<platform::Button> PauseBtn;
    ObjectRef PauseMenu;
    std::vector<ObjectRef> GamePlayStartBtn_Text;
    ObjectRef FindCheatersTaskInputController;
    ObjectRef CrossHair;
    platform::Ref<platform::Image> CrossHairFillImage;
    ObjectRef GetOut_Text;
    // Templates, one per authored day, chosen by the stored day counter.
    std::vector<ObjectRef> Levels;
    bool isLevelComplete = false;
    ObjectRef Environment_DynamicProps;
    ObjectRef Environment_StaticProps;
    ObjectRef Environment_PropsForClassSelection;
    ObjectRef ClassRoomWalls;
    ObjectRef TeacherForClass;
    ObjectRef FemaleTeacher;
    ObjectRef MaleTeacher;
    ObjectRef TeacherForHall;
    ObjectRef FemaleTeacherHall;
    ObjectRef MaleTeacherHall;
    // The line that opens each task and says what to do.
    platform::Ref<schoolday::TaskInstruction> TaskInstruction;

    void SpawnLevel() override;
    // The driver of the level being played, or null between days.
    LevelManager* CurrentSpawnedLevel() const;
    platform::GameObject* SpawnedLevelObject() const override { return SpawnedLevel.Get(); }
    void TapToStartGame();
    void ShowLevelComplete();
    void GPButtonShow() override;
    void GPButtonsHide() override;
    void Pause() override;

    // What the menus and the pause menu see of it (flow/GameplayScreen.h).
    const ObjectRef& StaticProps() const override { return Environment_StaticProps; }
    const ObjectRef& PropsForClassSelection() const override { return Environment_PropsForClassSelection; }
    const ObjectRef& Walls() const override { return ClassRoomWalls; }
    const ObjectRef& ClassTeacher() const override { return TeacherForClass; }
    const ObjectRef& HallTeacher() const override { return TeacherForHall; }
    const ObjectRef& DynamicProps() const override { return Environment_DynamicProps; }
    platform::Button* PauseButton() const override { return PauseBtn.Get(); }
    const ObjectRef& PauseMenuObject() const override { return PauseMenu; }

    // Which template a stored day counter plays. Once every authored day has
    // been played the days come round again from the first, so the career
    // (and its promotions) goes on; a negative counter plays the first day.
    // -1 when there are no templates at all.
    static int TemplateIndexForDay(int storedDay, int templateCount);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    ObjectRef SpawnedLevel;
};

}  // namespace schoolday
