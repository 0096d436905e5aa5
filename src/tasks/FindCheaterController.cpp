/*
 * Runs the test as two routines side by side: one picks a student and tags them as the cheater for
 * a while, the other casts a ray through the cross-hair and fills the ring while it hits that tag.
 * They meet in the tag, in the index and effect number of the current bout, and in StudentCatch,
 * which ends both. A catch plays out inside the aiming routine, so aiming rests meanwhile, but the
 * bouts run on.
 */
#include "tasks/FindCheaterController.h"

#include <algorithm>
#include <cmath>

#include "flow/SceneHelpers.h"
#include "platform/Runtime.h"
#include "presentation/SoundManager.h"
#include "tasks/SmoothMouseLook.h"
#include "tasks/TaskHost.h"
#include "tasks/TaskRecords.h"

namespace schoolday {

using platform::GameObject;
using platform::Ref;

namespace {
constexpr int kStudentsWhoCanCheat = 5;
// Added per frame and not per second, so the time a catch takes depends on the frame rate: 100
// frames is about 1.7 s at 60 frames a second.
constexpr float kFillPerFrame = 0.01f;
const glm::vec3 kCameraBack{4.36f, -4.9f, -14.65f};

int EffectCountOf(const GameObject* student) {
    const auto* effects = student ? student->GetComponent<StudentCheatingParticles>() : nullptr;
    return effects ? static_cast<int>(effects->CheatingParticles.size()) : 0;
}

platform::Image* FillImage() {
    TaskHost* host = CurrentTaskHost();
    return host ? host->CrossHairFill() : nullptr;
}
}  // namespace

int FindCheaterController::CandidateCount() const {
    return std::min(kStudentsWhoCanCheat, static_cast<int>(StudentsInClass.size()));
}

void FindCheaterController::OnStart() {
    if (TaskHost* host = CurrentTaskHost()) CrossHair = host->CrossHair();
    StartRoutine(WaitForFindToCheater());
    StartRoutine(StudentCheat());
}

// Works on the student and effect that `index` and `randomCheatingParticles` name at the time of
// the call. Both routines use it, so those two fields must keep their values until the bout's
// effect is off; a number out of range does nothing.
void FindCheaterController::SetCheatingEffect(bool on) {
    if (index < 0 || index >= static_cast<int>(StudentsInClass.size()) || !StudentsInClass[index]) return;
    auto* effects = StudentsInClass[index]->GetComponent<StudentCheatingParticles>();
    if (!effects || randomCheatingParticles < 0 ||
        randomCheatingParticles >= static_cast<int>(effects->CheatingParticles.size()))
        return;
    SetActive(effects->CheatingParticles[randomCheatingParticles], on);
}

platform::Routine FindCheaterController::StudentCheat() {
    // With no candidates there is no valid index to draw, so the routine ends before the first
    // bout.
    if (CandidateCount() == 0) {
        GetWorld().GetLog().Error("The test class of " + GetGameObject().Path() + " has no students to cheat");
        co_return;
    }
    auto& random = platform::Runtime::Current().Rand();
    while (true) {
        co_await platform::Seconds(2.0);
        index = random.Range(0, CandidateCount());
        // A handle: the student may be gone when the bout is over.
        const Ref<GameObject> student = StudentsInClass[index];
        // Drawn anew for each bout, since students may carry different numbers of effects.
        // SetCheatingEffect checks it against the list again, which covers a student who has none.
        randomCheatingParticles = random.Range(0, EffectCountOf(student.Get()));
        if (student) {
            // The tag is what makes a student catchable: AimAtCheater and the arrow both look for
            // it.
            student->SetTag("Cheater");
            PlayAnimation(student.Get(), "Cheating");
            SetRootMotion(student.Get(), false);
        }
        SetCheatingEffect(true);

        co_await platform::Seconds(10.0);
        if (student) {
            student->SetTag("NotCheater");
            PlayAnimation(student.Get(), "Idle Sit");
            SetRootMotion(student.Get(), true);
        }
        SetCheatingEffect(false);
        // Tested only after a bout has closed, so the tag and the pose are put back before the
        // routine ends.
        if (StudentCatch >= kCatchesToWin) co_return;
    }
}

bool FindCheaterController::AimAtCheater() {
    auto& runtime = platform::Runtime::Current();
    platform::World& world = GetWorld();
    platform::Camera* camera = platform::Camera::Main(world);
    platform::Image* fill = FillImage();
    if (!camera || !CrossHair || !fill) return false;
    const glm::vec3 mark = CrossHair->GetTransform().Position();
    // The cross-hair is placed in UI units while the camera wants screen pixels, hence the
    // conversion.
    ray = camera->ScreenPointToRay(runtime.Ui().UiToScreen({mark.x, mark.y}), runtime.Ui().ScreenSize());
    // A ray that hits nothing leaves the fill as it is; hitting something other than the cheater
    // empties it.
    if (!platform::Physics::Raycast(world, ray, hit)) return false;
    GameObject* target = hit.gameObject();
    if (target && target->CompareTag("Cheater")) {
        // Counted in whole hundredths, so a hundred frames on the cheater fill it exactly.
        fill->SetFillAmount(std::round((fill->FillAmount() + kFillPerFrame) * 100.0f) / 100.0f);
        // The exact comparison works because of the rounding above: 0.99 + 0.01 becomes 100 / 100,
        // which is exactly 1.
        return fill->FillAmount() == 1.0f;
    }
    // The check makes the reset, camera position included, happen once when the aim slips off, not
    // on each frame spent elsewhere.
    if (fill->FillAmount() != 0.0f) {
        fill->SetFillAmount(0.0f);
        zooming = false;
        cameraLocation = kCameraBack;
        camera->GetGameObject().GetTransform().SetPosition(cameraLocation);
        zooming = true;
    }
    return false;
}

platform::Routine FindCheaterController::WaitForFindToCheater() {
    while (true) {
        co_await platform::NextFrame();
        // The fill counts frames, not game time: a paused test holds it.
        if (DayIsPaused()) continue;
        if (AimAtCheater()) {
            // Held as a handle because the student may be gone after one of the waits below.
            Ref<GameObject> student = hit.gameObject();
            // The catch sequence, inline: no aiming happens during it.
            if (SoundManager::soundManager) SoundManager::soundManager->PlayCheatingMusic();
            StudentCatch += 1;
            if (TaskHost* host = CurrentTaskHost()) host->Decide(true);
            PlayAnimation(student.Get(), "Caught");
            SetRootMotion(student.Get(), true);
            // Emptied here because aiming stops during the sequence and the next attempt must
            // start from zero.
            if (platform::Image* fill = FillImage()) fill->SetFillAmount(0.0f);
            if (TaskHost* host = CurrentTaskHost()) {
                SetActive(host->GetOutText(), true);
                host->PlayerWatches();
            }
            SetCheatingEffect(false);
            // The three waits add up to 2 + 1.3 + 3 = 6.3 s, during which AimAtCheater is not
            // called.
            co_await platform::Seconds(2.0);
            PlayAnimation(student.Get(), "Stand Up");
            co_await platform::Seconds(1.3);
            if (student) {
                student->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
                PlayAnimation(student.Get(), "Run");
            }
            co_await platform::Seconds(3.0);
            SetActive(student, false);
            // "Get out!" stays until the student has gone.
            if (TaskHost* host = CurrentTaskHost()) {
                SetActive(host->GetOutText(), false);
                // After the last catch the player is not asked again, as EndOfTask follows at
                // once.
                if (StudentCatch < kCatchesToWin) host->AskPlayer();
            }
        }
        // Stands outside the catch branch, so a StudentCatch raised from elsewhere also ends the
        // task on the next unpaused frame.
        if (StudentCatch >= kCatchesToWin) {
            EndOfTask();
            co_return;
        }
    }
}

void FindCheaterController::EndOfTask() {
    TaskHost* host = CurrentTaskHost();
    GameObject* camera = host ? host->ClassroomCamera() : nullptr;
    if (host) SetActive(host->AimingInput(), false);
    if (camera)
        if (auto* look = camera->GetComponent<SmoothMouseLook>()) look->SetEnabled(false);
    if (host) SetActive(host->CrossHair(), false);
    SetEnabled(false);
    if (camera) {
        auto& tweens = platform::Runtime::Current().Tweens();
        tweens.Move(*camera, {2.0f, -5.78f, -14.7f}, 0.1f, platform::Ease::Linear, platform::Space::Local);
        tweens.Rotate(*camera, {0.0f, 90.0f, 0.0f}, 0.1f, platform::Ease::InSine, platform::Space::Local);
    }
    if (host) host->EndTask();
}

void FindCheaterController::Reflect(platform::FieldVisitor& v) {
    Field(v, "StudentsInClass", StudentsInClass);
    Field(v, "CrossHair", CrossHair);
    Field(v, "StudentCatch", StudentCatch);
    Field(v, "zooming", zooming);
    Field(v, "zoomSpeed", zoomSpeed);
    Field(v, "cameraLocation", cameraLocation);
    Field(v, "index", index);
    Field(v, "randomCheatingParticles", randomCheatingParticles);
}

}  // namespace schoolday
