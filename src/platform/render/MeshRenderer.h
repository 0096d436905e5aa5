// MeshRenderer: what a renderer should draw for an object, described, not
// drawn: a primitive shape of a local size, stretched by the transform.
//
//     auto& desk = object.AddComponent<MeshRenderer>();
//     desk.mesh = PrimitiveMesh::Box;
//     desk.size = {1.2f, 0.8f, 0.6f};
//     desk.color = {0.55f, 0.35f, 0.2f, 1.0f};
#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiFields.h"

namespace platform {

enum class PrimitiveMesh { Box, Sphere, Cylinder, Capsule, Quad };

constexpr std::string_view EnumName(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box: return "Box";
        case PrimitiveMesh::Sphere: return "Sphere";
        case PrimitiveMesh::Cylinder: return "Cylinder";
        case PrimitiveMesh::Capsule: return "Capsule";
        case PrimitiveMesh::Quad: return "Quad";
    }
    return "?";
}

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    static constexpr std::string_view kTypeName = "MeshRenderer";

    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::vec4 color{1.0f};
    // Of the primitive before the transform's scale.
    glm::vec3 size{1.0f};
    bool castsShadow = true;

    void Reflect(FieldVisitor& v) override {
        Field(v, "mesh", mesh);
        ColorField(v, "color", color);
        Field(v, "size", size);
        Field(v, "castsShadow", castsShadow);
    }
};

}  // namespace platform
