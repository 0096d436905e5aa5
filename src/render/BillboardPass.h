// BillboardPass: the flat things of the 3D world, always turned to face the
// camera: SpriteRenderer pictures and the particles of playing effects.
// Drawn after the meshes, depth-tested but not depth-writing, blended.
//
//     billboards.Draw(list, view, projection * view, textures, discTexture);
#pragma once

#include <glm/mat4x4.hpp>

#include "render/QuadBatch.h"
#include "render/SceneWalk.h"
#include "render/TextureCache.h"

namespace schoolday::render {

// A sprite's height in metres at a scale of one; its width follows the picture.
constexpr float kSpriteHeight = 0.6f;

class BillboardPass {
public:
    explicit BillboardPass(QuadBatch& batch) : batch_(batch) {}

    void Draw(const SceneDrawList& list, const glm::mat4& view, const glm::mat4& viewProjection,
              TextureCache& textures, GLuint disc);

private:
    void Quad(glm::vec3 centre, glm::vec2 halfSize, glm::vec4 color, GLuint texture);

    QuadBatch& batch_;
    glm::vec3 right_{1.0f, 0.0f, 0.0f};
    glm::vec3 up_{0.0f, 1.0f, 0.0f};
};

}  // namespace schoolday::render
