// RawImage: a whole texture drawn in the widget's rectangle, without a
// sprite. SetNativeSize makes the rectangle one UI unit per texel.
//
//     auto& photo = card.AddComponent<RawImage>();
//     photo.texture = portrait;
//     photo.SetNativeSize();
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "platform/ui/Texture.h"
#include "platform/ui/UiFields.h"
#include "platform/ui/Widget.h"

namespace platform {

class RawImage : public WidgetOf<RawImage> {
public:
    static constexpr std::string_view kTypeName = "RawImage";

    std::shared_ptr<const Texture> texture;
    glm::vec4 color{1.0f};

    // Without a texture the size stays as it is.
    void SetNativeSize() {
        if (texture) size = glm::vec2(static_cast<float>(texture->width), static_cast<float>(texture->height));
    }

    void Reflect(FieldVisitor& v) override {
        Widget::Reflect(v);
        AssetNameField(v, "texture", texture);
        ColorField(v, "color", color);
    }
};

}  // namespace platform
