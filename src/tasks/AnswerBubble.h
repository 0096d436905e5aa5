// AnswerBubble: the answer a standing student shows, drawn in a bubble over
// the scene just above their head. A picture held in the student's own plane
// is hidden by heads and shoulders from the teacher's view; the bubble is
// screen UI, so nothing in the room can cover it. It is kept inside the strip
// between the question and its instruction at the top and the judgement
// buttons at the bottom.
//
//     bubble.Bubble = plate; bubble.Picture = pictureImage;   // authored
//     bubble.Refresh();   // at once, when the answer is shown
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Widget.h"

namespace schoolday {

class AnswerBubble : public platform::ComponentOf<AnswerBubble> {
public:
    static constexpr std::string_view kTypeName = "AnswerBubble";

    // The plate (hidden while no answer shows) and the picture on it.
    platform::Ref<platform::GameObject> Bubble;
    platform::Ref<platform::RawImage> Picture;

    // The tallest the picture is drawn, and the strip it keeps to, in UI
    // units of the 1280x720 frame.
    static constexpr float kPictureHeight = 190.0f;
    static constexpr float kWidestPicture = 520.0f;
    static constexpr float kPadding = 18.0f;
    static constexpr float kStripBottom = 157.0f;
    static constexpr float kStripTop = 495.0f;

    // Shows the answer of the screen's standing student, placed over their
    // head, or hides the bubble when no answer is up.
    void Refresh();
    // The picture being judged, or null while no answer is up.
    const platform::RawImage* ShownPicture() const;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnUpdate() override { Refresh(); }

private:
    void Place(glm::vec2 pictureSize);
};

}  // namespace schoolday
