// Image: a sprite drawn in the widget's rectangle, tinted by color. The fill
// amount shows only part of it (progress bars, timers); it always stays
// within 0..1.
//
//     auto& bar = timer.AddComponent<Image>();
//     bar.SetFillAmount(remaining / total);
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"

namespace platform {

class Image : public WidgetOf<Image> {
public:
    static constexpr std::string_view kTypeName = "Image";

    std::shared_ptr<const Sprite> sprite;
    glm::vec4 color{1.0f};

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount);

    void Reflect(FieldVisitor& v) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform
