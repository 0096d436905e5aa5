/*
 * Tints the aiming ring by its fill, and puts an arrow at one side once the cheater has been out
 * of view long enough. Both work afresh each frame from what the test leaves behind: the fill
 * amount on the image and the "Cheater" tag on a student. Only the time out of view is carried
 * between frames.
 */
#include "tasks/AimRing.h"

#include <string>

#include <glm/geometric.hpp>

#include "platform/Runtime.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Image.h"
#include "tasks/FindCheaterController.h"
#include "tasks/TaskHost.h"

namespace schoolday {

namespace {
constexpr glm::vec4 kJustBegun{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kNearlyCaught{0.15f, 0.85f, 0.3f, 1.0f};

platform::GameObject* CheaterNow() {
    TaskHost* host = CurrentTaskHost();
    platform::GameObject* classAtTest = host ? host->ClassAtTest() : nullptr;
    auto* test = classAtTest ? classAtTest->GetComponent<FindCheaterController>() : nullptr;
    if (!test) return nullptr;
    // A caught student keeps the tag until the bout's ten seconds are over, so the active check is
    // what drops one who has already run off.
    for (const auto& student : test->StudentsInClass)
        if (student && student->ActiveInHierarchy() && student->CompareTag("Cheater")) return student.Get();
    return nullptr;
}
}  // namespace

void AimRingFill::OnUpdate() {
    auto* fill = GetComponent<platform::Image>();
    if (!fill) return;
    const float amount = fill->FillAmount();
    // A straight mix by fill: at 0.5 the ring is {0.575, 0.925, 0.65, 1}.
    fill->color = kJustBegun + (kNearlyCaught - kJustBegun) * amount;
}

void CheaterArrow::OnUpdate() {
    if (!Arrow) return;
    auto& runtime = platform::Runtime::Current();
    platform::GameObject* cheater = CheaterNow();
    platform::Camera* camera = platform::Camera::Main(GetWorld());
    static const std::string kNone, kLeft = "<", kRight = ">";
    const std::string* arrow = &kNone;
    if (cheater && camera) {
        const glm::vec2 screen = runtime.Ui().ScreenSize();
        const glm::vec3 head = cheater->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 seen = camera->WorldToScreenPoint(head, screen);
        // Depth is tested too, since a point behind the camera can still project inside the
        // screen's rectangle.
        const bool inView = seen.z > 0.0f && seen.x >= 0.0f && seen.x <= screen.x && seen.y >= 0.0f && seen.y <= screen.y;
        // Lost time counts while the day runs, not while it is paused.
        lostFor_ = inView ? 0.0f : lostFor_ + runtime.Time().DeltaTime();
        if (lostFor_ >= kLostSeconds) {
            const platform::Transform& eye = camera->GetGameObject().GetTransform();
            // The sign of the offset along the camera's right axis picks the side, which also
            // holds for a cheater behind the camera.
            const bool right = glm::dot(head - eye.Position(), eye.Right()) > 0.0f;
            arrow = right ? &kRight : &kLeft;
            const glm::vec3 at = Arrow->GetGameObject().GetTransform().Position();
            Arrow->GetGameObject().GetTransform().SetPosition({right ? 1200.0f : 80.0f, at.y, at.z});
        }
    } else {
        // Without a cheater or a camera the count restarts, so the next bout gets its full wait.
        lostFor_ = 0.0f;
    }
    if (Arrow->text != *arrow) Arrow->text = *arrow;
}

}  // namespace schoolday
