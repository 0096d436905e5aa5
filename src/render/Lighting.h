// Lighting: the one light of every 3D scene, worked out per face on the CPU
// so the shaders stay trivial. A warm sun from above and in front, and a
// sky-and-ground ambient that keeps shadowed faces friendly rather than
// dark; the sun falls in three soft bands, for a gentle toon look.
//
//     glm::vec3 shown = Lit(albedo, faceNormal);
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace schoolday::render {

inline glm::vec3 Lit(glm::vec3 albedo, glm::vec3 normal) {
    const glm::vec3 toLight = glm::normalize(glm::vec3(0.35f, 0.85f, -0.4f));
    constexpr glm::vec3 kSun{0.36f, 0.34f, 0.30f};
    constexpr glm::vec3 kSky{0.80f, 0.81f, 0.86f};
    constexpr glm::vec3 kGround{0.56f, 0.53f, 0.50f};
    const float facing = glm::dot(normal, toLight);
    const float band = facing > 0.5f ? 1.0f : facing > 0.05f ? 0.6f : 0.15f;
    const glm::vec3 ambient = kGround + (kSky - kGround) * (0.5f + 0.5f * normal.y);
    return albedo * (ambient + kSun * band);
}

}  // namespace schoolday::render
