// SpriteRenderer: a flat picture placed in the 3D world at its object's
// transform (not a screen widget, so UiSystem neither draws nor hit-tests it).
//
//     auto& face = student.AddComponent<SpriteRenderer>();
//     face.sprite = happyFace;
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiFields.h"

namespace platform {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";

    std::shared_ptr<const Sprite> sprite;
    glm::vec4 color{1.0f};

    void Reflect(FieldVisitor& v) override {
        AssetNameField(v, "sprite", sprite);
        ColorField(v, "color", color);
    }
};

}  // namespace platform
