/*
 * Copies the standing student's answer picture from the room onto a screen bubble and places it
 * over their head. Each refresh starts from the student's record: it finds the answer, sizes
 * picture and plate, then projects the head point to UI units and clamps the result to the free
 * strip. If a link in that chain is absent the bubble is hidden, so callers need no separate hide
 * call.
 */
#include "tasks/AnswerBubble.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "tasks/QuestionsAskScreen.h"
#include "tasks/Student.h"

namespace schoolday {

namespace {
// Above the head of a standing student, from where the answer used to be held.
constexpr float kAboveAnswer = 0.5f;

// Returns null unless the answer object is active and its sprite has a texture, so the caller can
// use the texture unchecked. `head` is written only on success.
const platform::Sprite* AnswerUp(const QuestionsAskScreen& screen, glm::vec3& head) {
    platform::GameObject* student = screen.CurrentStudent.Get();
    const Student* record = student ? student->GetComponentInChildren<Student>(true) : nullptr;
    platform::GameObject* answer = record ? record->Answer.Get() : nullptr;
    if (!answer || !answer->ActiveInHierarchy()) return nullptr;
    const auto* picture = answer->GetComponent<platform::SpriteRenderer>();
    if (!picture || !picture->sprite || !picture->sprite->texture) return nullptr;
    head = answer->GetTransform().Position() + glm::vec3(0.0f, kAboveAnswer, 0.0f);
    return picture->sprite.get();
}

// The picture at its tallest that fits the widest a bubble may be.
glm::vec2 PictureSize(const platform::Texture& texture) {
    const float aspect = texture.height > 0 ? static_cast<float>(texture.width) / static_cast<float>(texture.height) : 1.0f;
    glm::vec2 size{AnswerBubble::kPictureHeight * aspect, AnswerBubble::kPictureHeight};
    // Both sides shrink by one factor to keep the shape: a 400x100 texture starts at 760x190 and
    // ends at 520x130.
    if (size.x > AnswerBubble::kWidestPicture) size *= AnswerBubble::kWidestPicture / size.x;
    return size;
}
}  // namespace

const platform::RawImage* AnswerBubble::ShownPicture() const {
    // Refresh leaves the last texture on Picture when it hides the bubble, so the texture alone
    // does not tell that an answer is up.
    return Bubble && Bubble->ActiveInHierarchy() && Picture && Picture->texture ? Picture.Get() : nullptr;
}

void AnswerBubble::Refresh() {
    const auto* screen = GetComponent<QuestionsAskScreen>();
    glm::vec3 head{0.0f};
    const platform::Sprite* answer = screen ? AnswerUp(*screen, head) : nullptr;
    if (!answer || !Bubble || !Picture) {
        if (Bubble && Bubble->ActiveSelf()) Bubble->SetActive(false);
        return;
    }
    Picture->texture = answer->texture;
    const glm::vec2 size = PictureSize(*answer->texture);
    Picture->size = size;
    if (auto* plate = Bubble->GetComponent<platform::Image>()) plate->size = size + glm::vec2(2.0f * kPadding);
    if (!Bubble->ActiveSelf()) Bubble->SetActive(true);

    // Where the head is seen, in the frame's units; straight above the centre
    // when the camera cannot see it.
    auto& runtime = platform::Runtime::Current();
    // This start value is pushed down by the clamp below, so the fallback sits at the top of the
    // strip.
    glm::vec2 over{640.0f, kStripTop};
    if (platform::Camera* camera = platform::Camera::Main(GetWorld())) {
        const glm::vec3 seen = camera->WorldToScreenPoint(head, runtime.Ui().ScreenSize());
        if (seen.z > 0.0f) over = runtime.Ui().ScreenToUi({seen.x, seen.y});
    }
    const glm::vec2 half = size * 0.5f + glm::vec2(kPadding);
    // Adding half.y rests the bubble's lower edge on the head point. At full height half.y is 95 +
    // 18 = 113, so the centre's y stays between 270 and 382; x keeps the plate 10 units from the
    // frame's sides.
    const glm::vec2 centre{std::clamp(over.x, half.x + 10.0f, 1270.0f - half.x),
                           std::clamp(over.y + half.y, kStripBottom + half.y, kStripTop - half.y)};
    Bubble->GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    Picture->GetGameObject().GetTransform().SetPosition({centre.x, centre.y, 0.0f});
}

void AnswerBubble::Reflect(platform::FieldVisitor& v) {
    Field(v, "Bubble", Bubble);
    Field(v, "Picture", Picture);
}

}  // namespace schoolday
