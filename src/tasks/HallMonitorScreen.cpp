/*
 * Takes the player's one decision about a hallway student, reports it to the host and then plays
 * the outcome. Either button leads to Decide, which judges the choice and shows the verdict; a
 * routine then moves the hall camera, animates the student, clears the messages and tells the host
 * that the step is done. Punish carries the choice from Decide into that routine.
 */
#include "tasks/HallMonitorScreen.h"

#include "flow/SceneHelpers.h"
#include "platform/Runtime.h"
#include "platform/camera/Camera.h"
#include "presentation/SoundManager.h"
#include "tasks/TaskHost.h"
#include "tasks/WhyLine.h"

namespace schoolday {

using platform::GameObject;

void HallMonitorScreen::OnStart() {
    if (LetGoBtn) LetGoBtn->onClick.AddListener(*this, [](HallMonitorScreen& s) { s.LetGoBtnCalled(); });
    if (PunishBtn) PunishBtn->onClick.AddListener(*this, [](HallMonitorScreen& s) { s.PunishBtnCalled(); });
}

void HallMonitorScreen::LetGoBtnCalled() { Decide(false); }

void HallMonitorScreen::PunishBtnCalled() { Decide(true); }

void HallMonitorScreen::Decide(bool punish) {
    // Only the first press counts; a second one would report another decision and start the
    // closing routine twice.
    if (decided_) return;
    decided_ = true;
    PlayButtonClick();
    if (punish) Punish = true;
    // RightDecision tells whether letting go is right, so punishing turns it round: with
    // RightDecision false, Punish is the right call.
    const bool right = punish ? !RightDecision : RightDecision;
    TaskHost* host = CurrentTaskHost();
    if (host) host->Decide(right);
    GetWorld().GetLog().Info(right ? "Right Decision" : "Bad Decision");
    SetActive(right ? GoodDecision_Text : BadDecision_Text, true);
    if (!right) ShowWhy(Why_Text.Get(), Why);
    if (host) host->PlayerWatches();
    StartRoutine(waitForDecisionDestroy());
}

platform::Routine HallMonitorScreen::waitForDecisionDestroy() {
    co_await platform::NextFrame();
    SetActive(HallMonitorCanvas, false);
    const TaskHostRef level = CurrentTaskHost();
    if (!level || !level->HallCamera()) co_return;
    auto& tweens = platform::Runtime::Current().Tweens();
    platform::Ref<GameObject> hallCam = level->HallCamera();
    platform::Ref<platform::Camera> camera = hallCam->GetComponent<platform::Camera>();
    // Asks the host at each call, because the host or its student may have gone during a wait.
    auto currentStudent = [&level]() -> GameObject* { return level ? level->HallStudent() : nullptr; };

    if (Punish) {
        // The tilt is 30 degrees on top of this screen object's own x angle, not the camera's.
        const float tilt = GetGameObject().GetTransform().EulerAngles().x + 30.0f;
        tweens.RotateAboutAxis(*hallCam, platform::Axis::X, tilt, 0.5f, platform::Ease::InSine);
        if (camera) camera->fieldOfView = HalfwayFieldOfView(camera->fieldOfView, 80.0f);
        PlayAnimation(currentStudent(), "Punish");
        co_await platform::Seconds(5.0);
    } else {
        PlayAnimation(currentStudent(), "SayYes");
        co_await platform::Seconds(1.0);
    }
    // The camera and the host are checked again after the wait, since either may have been
    // destroyed meanwhile.
    if (!hallCam || !level) co_return;
    tweens.Rotate(*hallCam, {0.0f, 0.0f, 0.0f}, 1.0f, platform::Ease::InSine, platform::Space::Local);
    co_await platform::Seconds(1.0);

    if (camera) camera->fieldOfView = HalfwayFieldOfView(camera->fieldOfView, 60.0f);
    // Only the student at index 2 turns and runs off, and only when let go.
    if (level && level->HallIndex() == 2 && !Punish)
        if (GameObject* student = currentStudent()) {
            student->GetTransform().SetEulerAngles({0.0f, -90.0f, 0.0f});
            PlayAnimation(student, "Run");
        }
    // Up to here the routine has waited 5 + 1 + 1 = 7 s after a punishment, or 1 + 1 + 1 = 3 s
    // after letting go.
    co_await platform::Seconds(1.0);

    SetActive(GoodDecision_Text, false);
    SetActive(BadDecision_Text, false);
    ShowWhy(Why_Text.Get(), "");
    if (!level) co_return;
    // Hidden before StepDone, because currentStudent reads the host's present student and the step
    // may change who that is.
    SetActive(currentStudent(), false);
    level->StepDone();
    // The delay keeps this object alive for 4.6 s after the step is reported.
    GetWorld().Destroy(GetGameObject(), 4.6);
}

void HallMonitorScreen::Reflect(platform::FieldVisitor& v) {
    Field(v, "HallMonitorCanvas", HallMonitorCanvas);
    Field(v, "studentsBadsHabits", studentsBadsHabits);
    Field(v, "LetGoBtn", LetGoBtn);
    Field(v, "PunishBtn", PunishBtn);
    Field(v, "RightDecision", RightDecision);
    Field(v, "Punish", Punish);
    Field(v, "GoodDecision_Text", GoodDecision_Text);
    Field(v, "BadDecision_Text", BadDecision_Text);
    Field(v, "Why_Text", Why_Text);
    Field(v, "Why", Why);
}

}  // namespace schoolday
